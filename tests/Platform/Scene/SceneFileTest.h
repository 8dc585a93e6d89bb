#pragma once
// The base of the scene-file fixtures: an engine whose resources come from a temporary
// folder, a scene file's text loaded as the live scene, and look-ups in it by path.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "EveryKind.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/SceneLoader.h"
#include "TempDir.h"
#include "TestTypes.h"

class SceneFileTest : public ::testing::Test {
protected:
    /// `fileName` is the name the loaded text goes by in error messages.
    explicit SceneFileTest(std::string fileName) : fileName_(std::move(fileName)) {}

    /// Loads `text` and makes it the live scene; false with the message in `error`.
    bool Load(const std::string& text) {
        auto scene = Platform::SceneLoader::LoadText(engine.GetResources(), text, fileName_, &error);
        if (scene == nullptr) return false;
        engine.ReplaceActiveScene(std::move(scene));
        return true;
    }

    Platform::GameObject& Object(const char* path) {
        Platform::GameObject* object = engine.ActiveScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }

    EveryKind& Kind(const char* path, std::size_t index = 0) {
        return *Object(path).GetComponents<EveryKind>().at(index);
    }

    SandforgeTest::TempDir files;
    Platform::TypeRegistry types = SandforgeTest::EngineTypesWith({RegisterEveryKind});
    Platform::Engine engine{types};
    std::string error;

private:
    std::string fileName_;
};
