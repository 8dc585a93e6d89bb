#pragma once
// A level world for the game-core and HUD tests: an engine with every type registered, a
// resource folder of its own (the shared Data with a small player template), and a level
// loaded from JSON text the way the game loads site.json, so the level entry wakes first.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Delivers/Deliver.h"
#include "TempDir.h"
#include "TestTypes.h"

namespace SandforgeTest {

/// A carrier without a trading rule: stands in for the player and for workers.
class TestCarrier final : public Sandforge::Deliver {
public:
    void Start() override { Init(); }
    void Swap() override {}
};

class LevelFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    /// `extra` registers the test's own types, after the game's and TestCarrier.
    explicit LevelFixture(TypeRegistrar extra = nullptr);

    /// Writes `text` to `path` below the fixture's resource root.
    void WriteResource(const std::string& path, std::string_view text);
    /// Loads a level from its JSON text and makes it live; fails the test if it is refused.
    void Load(std::string_view levelJson);
    void Frames(int count);
    void RunFor(double seconds);

    Platform::GameObject& Object(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        T* component = Object(path).GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("no such component on " + std::string(path));
        return *component;
    }
    Sandforge::Data& SharedData();

    Platform::TypeRegistry types;
    TempDir resources;
    Platform::Engine engine;
};

}  // namespace SandforgeTest
