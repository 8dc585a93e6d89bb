// Moving between the game's scenes: next in build order, the same again, and random
// picks that are never the first or the last scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Sandforge/Core/Data/SceneController.h"

namespace {

// Drives SceneController against an engine whose loader merely records paths. A request is only
// noted when it is made, and LoadPending carries it out, so every check needs both steps in that
// order. With three scenes, level1 is the single one that is neither first nor last, which makes
// even a random pick predictable.
class SceneControllerTest : public ::testing::Test {
protected:
    SceneControllerTest() {
        engine.Scenes().SetScenes({"menu", "level1", "level2"});
        engine.Scenes().SetLoader([this](const std::string& path) {
            loaded.push_back(path);
            return true;
        });
    }
    /// What the request of `request` loads, starting from scene `active`.
    std::string LoadFrom(int active, void (Sandforge::SceneController::*request)()) {
        engine.Scenes().SetActiveIndex(active);
        (scenes.*request)();
        // Emptied between the request and LoadPending, so the result is what LoadPending itself
        // loaded. An empty string means that it loaded nothing.
        loaded.clear();
        engine.Scenes().LoadPending();
        return loaded.empty() ? std::string() : loaded.back();
    }

    // Must be declared before the controller, which is built with a reference to it.
    Platform::Engine engine;
    Sandforge::SceneController scenes{engine};
    std::vector<std::string> loaded;
};

TEST_F(SceneControllerTest, NextGoesOnInBuildOrderAndAfterTheLastPicksAMiddleScene) {
    EXPECT_EQ(LoadFrom(0, &Sandforge::SceneController::Next), "level1");
    EXPECT_EQ(LoadFrom(1, &Sandforge::SceneController::Next), "level2");
    EXPECT_EQ(LoadFrom(2, &Sandforge::SceneController::Next), "level1");
}

TEST_F(SceneControllerTest, RetryReloadsTheActiveScene) {
    EXPECT_EQ(LoadFrom(2, &Sandforge::SceneController::Retry), "level2");
}

TEST_F(SceneControllerTest, RandomScenesAreNeverTheFirstOrTheLast) {
    // Repeated because the pick is random; a single try could miss a wrong choice.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(LoadFrom(0, &Sandforge::SceneController::LoadRandom), "level1");
}

TEST_F(SceneControllerTest, LoadingAnIndexPastTheLastLoadsARandomScene) {
    engine.Scenes().SetActiveIndex(0);
    // The last valid index is 2, so 7 falls back to a random scene, while the 2 below is loaded as
    // asked.
    scenes.Load(7);
    engine.Scenes().LoadPending();
    scenes.Load(2);
    engine.Scenes().LoadPending();
    EXPECT_EQ(loaded, (std::vector<std::string>{"level1", "level2"}));
}

}  // namespace
