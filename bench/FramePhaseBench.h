#pragma once
// Runs single frame phases that only the Engine may call, so the benchmarks can time one
// phase against its raw equivalent.

#include "Platform/Core/ComponentSystem.h"
#include "Platform/Core/FrameTicker.h"
#include "Platform/Navigation/NavigationWorld.h"

namespace Platform {

struct FramePhaseBench {
    static void RunUpdates(ComponentSystem& components) { components.RunUpdates(); }
    static void RunObservations(FrameTicker& ticker) { ticker.RunObservations(); }
    static void RunRoutines(FrameTicker& ticker) { ticker.RunRoutines(); }
    static void UpdateNavigation(NavigationWorld& navigation, float deltaTime) { navigation.Update(deltaTime); }
};

}  // namespace Platform
