/*
 * Turns each request into one load on the world's scene list, and falls back to a random scene
 * when the wanted index lies past the last one.
 */
#include "Sandforge/Core/Data/SceneController.h"

#include "Platform/Core/Random.h"
#include "Platform/Core/SceneList.h"
#include "Platform/Core/World.h"

namespace Sandforge {

bool SceneController::HasNext(const Platform::SceneList& scenes) { return scenes.ActiveIndex() + 1 < scenes.Count(); }

void SceneController::Next() {
    Platform::SceneList& scenes = world_.Scenes();
    // The random index is drawn first whichever scene is loaded, so the draws stay in step.
    const int random = world_.GetRandom().Range(1, scenes.Count() - 1);
    // With 5 scenes, active index 3 gives 4, which is loaded; active index 4 gives 5, past the
    // end, so the random index is used.
    const int next = scenes.ActiveIndex() + 1;
    scenes.Load(next <= scenes.Count() - 1 ? next : random);
}

void SceneController::Retry() {
    Platform::SceneList& scenes = world_.Scenes();
    scenes.Load(scenes.ActiveIndex());
}

void SceneController::LoadRandom() { world_.Scenes().Load(world_.GetRandom().Range(1, world_.Scenes().Count() - 1)); }

void SceneController::Load(int index) {
    Platform::SceneList& scenes = world_.Scenes();
    if (index > scenes.Count() - 1) {
        LoadRandom();
    } else {
        scenes.Load(index);
    }
}

}  // namespace Sandforge
