#include "Sandforge/Core/Data/SceneController.h"

#include "Platform/Engine/Engine.h"

namespace Sandforge {

bool SceneController::HasNext(const Platform::SceneList& scenes) { return scenes.ActiveIndex() + 1 < scenes.Count(); }

void SceneController::Next() {
    Platform::Engine& engine = Platform::Engine::Current();
    Platform::SceneList& scenes = engine.Scenes();
    // The random index is drawn first whichever scene is loaded, so the draws stay in step.
    const int random = engine.GetRandom().Range(1, scenes.Count() - 1);
    const int next = scenes.ActiveIndex() + 1;
    scenes.Load(next <= scenes.Count() - 1 ? next : random);
}

void SceneController::Retry() {
    Platform::SceneList& scenes = Platform::Engine::Current().Scenes();
    scenes.Load(scenes.ActiveIndex());
}

void SceneController::LoadRandom() {
    Platform::Engine& engine = Platform::Engine::Current();
    engine.Scenes().Load(engine.GetRandom().Range(1, engine.Scenes().Count() - 1));
}

void SceneController::Load(int index) {
    Platform::SceneList& scenes = Platform::Engine::Current().Scenes();
    if (index > scenes.Count() - 1) {
        LoadRandom();
    } else {
        scenes.Load(index);
    }
}

}  // namespace Sandforge
