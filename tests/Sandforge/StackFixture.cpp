/*
 * Builds a small world over a temporary resource directory and drives it by hand in steps of
 * kFrame. The constructor writes the Data asset and sets the resource root before it asks for the
 * shared Data, since that request depends on both. Game time passes only through Frames and
 * RunFor, which ItemPool and Fill also call so that what they build has started or settled on
 * return.
 */
#include "Sandforge/StackFixture.h"

#include "Platform/Scene/Resources.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Pool/PoolInScene.h"

namespace SandforgeTest {

namespace {

// Deliver is named as the base so that SetField, which walks the type's chain, finds inherited
// fields such as `_deliverType`.
void RegisterCountingCarrier(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<CountingCarrier, Sandforge::Deliver>("CountingCarrier");
}

}  // namespace

StackFixture::StackFixture(TypeRegistrar extra)
    : types(GameTypesWith({RegisterCountingCarrier, extra})), engine(types) {
    // A Data asset without a player template: enough for the shared services.
    resources.Write("Data/Database.json", R"({"type": "Data"})");
    engine.GetResources().SetRoot(resources.Path());
    data = Sandforge::DataController(engine).GetData();
}

void StackFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
}

void StackFixture::RunFor(double seconds) {
    // The small slack absorbs rounding in the summed frame times: 1.0 s should take 60 steps, and
    // a sum a hair short of the end would otherwise add a 61st.
    const double end = Now() + seconds - 1e-9;
    while (Now() < end) engine.Step(kFrame);
}

Platform::GameObject& StackFixture::Object(const std::string& name, glm::vec3 position, Platform::GameObject* parent) {
    Platform::GameObject& object = engine.ActiveScene().CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
}

Sandforge::StackObject& StackFixture::Item(Sandforge::ProductType type, int price, glm::vec3 position) {
    Platform::GameObject& object = Object("Item", position);
    auto& product = *object.AddComponent<Sandforge::GlassProduct>();
    SetField(product, "_productType", type);
    product.price = price;
    Platform::GameObject& up = Object("Up", position + glm::vec3(0.0f, kItemHeight, 0.0f), &object);
    auto& item = *object.AddComponent<Sandforge::StackObject>();
    item.upPoint.Reset(&up.GetTransform());
    return item;
}

void StackFixture::ItemPool(std::initializer_list<std::pair<Sandforge::ProductType, int>> items, int size) {
    using Sandforge::ProductType;
    std::vector<Platform::Ref<Sandforge::PoolObjectBase>> templates;
    for (const auto& [type, price] : items) {
        // The enum's code name serves as file name, object name and the `_productType` value in
        // the JSON, so all three agree.
        const std::string name = *EnumInfoOf(type).NameOf(static_cast<int>(type));
        const char* kind = type == ProductType::Money  ? "Money"
                           : type == ProductType::Sand ? "SandPool"
                                                       : "GlassProduct";
        // Sand gets no price field, so the price given for it in `items` is ignored.
        const std::string priceField = type == ProductType::Sand ? "" : R"(, "price": )" + std::to_string(price);
        resources.Write("Items/" + name + ".json", R"({"objects": [{"name": ")" + name +
                                                       R"(", "components": [{"type": "StackObject", "upPoint": "Up"},
                           {"type": ")" + kind + R"(", "_productType": ")" +
                                                       name + "\"" + priceField + R"(}],
                           "children": [{"name": "Up", "position": [0, 0.5, 0]}]}]})");
        Platform::GameObject* item = engine.GetResources().LoadTemplate("Items/" + name);
        // A failed assertion returns from this function only; the calling test carries on without
        // a pool.
        ASSERT_NE(item, nullptr) << name;
        templates.emplace_back(item->GetComponent<Sandforge::PoolObjectBase>());
    }
    auto& pool = *Object("Pool").AddComponent<Sandforge::PoolInScene>();
    // Size and templates are set before the frame below, in which the pool starts.
    SetField(pool, "_size", size);
    SetField(pool, "_prefabs", templates);
    Frames(1);
}

void StackFixture::Fill(Sandforge::Stackable& pile, int count, Sandforge::ProductType type, int price) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(pile.PutObject(&Item(type, price)));
    // The wait covers both move times of the pile plus two frames, so even a pile with zero times
    // gets two steps.
    RunFor(pile.SpeedToPlace() + pile.SpeedToStack() + 2 * kFrame);
}

Platform::GameObject& StackFixture::Volume(Platform::GameObject& object, bool trigger, glm::vec3 size) {
    auto& box = *object.AddComponent<Platform::BoxCollider>();
    box.SetTrigger(trigger);
    box.SetSize(size);
    return object;
}

}  // namespace SandforgeTest
