#pragma once
// A small world for the pile, station, carrier and dispatcher tests: an engine with the
// game's types registered, the shared Data loaded from a minimal resource, and helpers
// that build items, piles, stations and carriers the way a scene file would (serialised
// fields are written through the type registry, by their code names).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec3.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Products/GlassProduct.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/Piles/VerticalStackPlace.h"
#include "Sandforge/Stack/Stations/Table.h"
#include "TempDir.h"
#include "TestTypes.h"

namespace SandforgeTest {

constexpr double kFrame = 1.0 / 60.0;
/// Height of an item: where the next one rests on it.
constexpr float kItemHeight = 0.5f;

/// A carrier that counts its swaps and starts of work instead of trading.
class CountingCarrier : public Sandforge::Deliver {
public:
    int swaps = 0;
    int workStarts = 0;
    void Start() override { Init(); }
    void Swap() override { ++swaps; }
    void StatWorking() override { ++workStarts; }
};

class StackFixture : public ::testing::Test {
protected:
    /// `extra` registers the test's own types, after the game's and CountingCarrier.
    explicit StackFixture(TypeRegistrar extra = nullptr);

    /// Writes a serialised field by its code name, as the scene loader does.
    template <class M>
    static void SetField(Platform::Component& component, std::string_view name, M value) {
        const Platform::TypeInfo* type = component.Type();
        ASSERT_NE(type, nullptr) << "unregistered component type";
        for (const Platform::TypeInfo* t : type->Chain()) {
            for (const Platform::FieldInfo& field : t->OwnFields()) {
                if (field.name != name) continue;
                *static_cast<M*>(field.address(t->OwnerOf(&component))) = value;
                return;
            }
        }
        FAIL() << "no field " << name;
    }

    void Frames(int count);
    /// Steps frames until `seconds` of game time have passed.
    void RunFor(double seconds);
    double Now() { return engine.GetTime().TimeSinceStart(); }

    Platform::GameObject& Object(const std::string& name, glm::vec3 position = glm::vec3(0.0f),
                                 Platform::GameObject* parent = nullptr);
    /// An item of `type` (a GlassProduct worth `price`) with an up point kItemHeight above it.
    Sandforge::StackObject& Item(Sandforge::ProductType type, int price = 0, glm::vec3 position = glm::vec3(0.0f));

    /// A pile of kind T with capacity `max`, its stack point at the pile's origin.
    template <class T>
    T& Pile(const std::string& name, int max, glm::vec3 position = glm::vec3(0.0f),
            Platform::GameObject* parent = nullptr) {
        Platform::GameObject& object = Object(name, position, parent);
        T& pile = *object.AddComponent<T>();
        SetField(pile, "_stackPoint", Platform::Ref<Platform::Transform>(&object.GetTransform()));
        pile.MaxCountStack = max;
        return pile;
    }

    /// A station of kind T on its own object at `position`, with a vertical pile of capacity
    /// `max` and a trigger volume of 2 x 2 x 2 units.
    template <class T>
    T& Station(const std::string& name, Sandforge::TableAction actionForAI, Sandforge::ProductType type, int max,
               glm::vec3 position = glm::vec3(0.0f)) {
        Platform::GameObject& object = Object(name, position);
        auto& pile = Pile<Sandforge::VerticalStackPlace>(name + "Pile", max, position, &object);
        T& table = *object.AddComponent<T>();
        SetField(table, "_stackPlace", Platform::Ref<Sandforge::Stackable>(&pile));
        SetField(table, "_actionForAI", actionForAI);
        SetField(table, "_actionForPlayer", actionForAI);
        SetField(table, "_typeSwappingProduct", type);
        Volume(object, true, glm::vec3(2.0f));
        return table;
    }
    /// A carrier of kind T with a small solid body, a hand stack and a backpack stack.
    template <class T = CountingCarrier>
    T& Carrier(const std::string& name, Sandforge::DeliverType kind, glm::vec3 position = glm::vec3(0.0f)) {
        Platform::GameObject& object = Object(name, position);
        T& carrier = *object.AddComponent<T>();
        SetField(carrier, "_deliverType", kind);
        carrier.SetHandStack(&Pile<Sandforge::VerticalStackPlace>(name + "Hands", 0, position, &object));
        carrier.SetBackpackStack(&Pile<Sandforge::VerticalStackPlace>(name + "Backpack", 0, position, &object));
        Volume(object, false, glm::vec3(0.5f));
        return carrier;
    }

    /// A started scene pool holding `size` copies of one item template per type, each worth
    /// its price (cash items are Money, sand is a SandPool item).
    void ItemPool(std::initializer_list<std::pair<Sandforge::ProductType, int>> items, int size = 4);

    /// Fills a pile with `count` items of `type` and lets them settle.
    void Fill(Sandforge::Stackable& pile, int count, Sandforge::ProductType type, int price = 0);

    Platform::TypeRegistry types;
    TempDir resources;  // this test's own copy: tests run in parallel processes
    Platform::Engine engine;
    Sandforge::Data* data = nullptr;

private:
    Platform::GameObject& Volume(Platform::GameObject& object, bool trigger, glm::vec3 size);
};

}  // namespace SandforgeTest
