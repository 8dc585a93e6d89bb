/*
 * Builds a small level world around one engine and drives it for the tests. The constructor fills
 * a temporary folder with the shared Data and the player template it names, then makes that folder
 * the resource root. Load swaps in a scene read from JSON text, and only then can Object and Get
 * find that level's objects. Frames and RunFor advance everything in fixed steps.
 */
#include "Sandforge/LevelFixture.h"

#include <stdexcept>

#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Core/Data/DataController.h"

namespace SandforgeTest {

namespace {

constexpr std::string_view kDatabase = R"({"type": "Data", "_player": {"template": "Player", "path": "#Deliver"}})";

constexpr std::string_view kPlayer = R"({"objects": [{
  "name": "Player",
  "components": [{"type": "TestCarrier", "_deliverType": "Player",
                  "_handStack": "Hands#Stackable", "_backpackStack": "Backpack#Stackable"}],
  "children": [{"name": "Hands", "components": [{"type": "VerticalStackPlace"}]},
               {"name": "Backpack", "components": [{"type": "VerticalStackPlace"}]}]
}]})";

// Registers the carrier with Deliver as its base, under the type name that the player template
// uses.
void RegisterTestCarrier(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<TestCarrier, Sandforge::Deliver>("TestCarrier");
}

}  // namespace

// The engine is built from the registry, which is why the header declares types before engine.
LevelFixture::LevelFixture(TypeRegistrar extra) : types(GameTypesWith({RegisterTestCarrier, extra})), engine(types) {
    if (resources.Path().empty()) throw std::runtime_error("cannot make a temporary folder");
    WriteResource("Data/Database.json", kDatabase);
    WriteResource("Player.json", kPlayer);
    engine.GetResources().SetRoot(resources.Path());
}

void LevelFixture::WriteResource(const std::string& path, std::string_view text) { resources.Write(path, text); }

void LevelFixture::Load(std::string_view levelJson) {
    std::string error;
    auto scene = Platform::SceneLoader::LoadText(engine.GetResources(), levelJson, "level", &error);
    // A failed assertion returns from Load only: the previous scene stays active and the test body
    // carries on.
    ASSERT_NE(scene, nullptr) << error;
    engine.ReplaceActiveScene(std::move(scene));
}

void LevelFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
}

void LevelFixture::RunFor(double seconds) {
    // The tiny deduction keeps rounding in the summed time from adding an extra frame.
    const double end = engine.GetTime().TimeSinceStart() + seconds - 1e-9;
    while (engine.GetTime().TimeSinceStart() < end) engine.Step(kFrame);
}

Platform::GameObject& LevelFixture::Object(std::string_view path) {
    Platform::GameObject* object = engine.ActiveScene().Find(path);
    // Throws because a reference cannot stand for a missing object; the exception fails the test
    // with the path.
    if (object == nullptr) throw std::runtime_error("no object " + std::string(path));
    return *object;
}

Sandforge::Data& LevelFixture::SharedData() {
    Sandforge::Data* data = Sandforge::DataController(engine).GetData();
    if (data == nullptr) throw std::runtime_error("no shared Data");
    return *data;
}

}  // namespace SandforgeTest
