#pragma once
// The layers of the engine and of the game, lowest first, as the README lists them: a
// module or folder includes only those before it (and itself). Kept as data here, so the
// include graph checks the order and a test checks that the README says the same.

#include <array>
#include <string_view>

namespace SandforgeTest {

/// The modules of src/Platform.
inline constexpr std::array<std::string_view, 12> kEngineModules = {
    "Input",      "Core",      "Storage",  "Haptics", "Scene", "Physics",
    "Navigation", "Animation", "Graphics", "Audio",   "UI",    "Engine",
};

/// The folders of src/Sandforge, with their path below it.
inline constexpr std::array<std::string_view, 24> kGameFolders = {
    "Sound",
    "Core/PlayerInput",
    "Core/NotifyController",
    "Presentation",
    "BorderArrows",
    "Pool",
    "Consumables",
    "Products",
    "Stack",
    "Stack/Piles",
    "Stack/Stations",
    "Stack/Views",
    "Tasks",
    "Movable",
    "Delivers",
    "Enviroment",
    "Zones",
    "Core/Data",
    "Factories",
    "Craft",
    "Build",
    "UI",
    "Tutor",
    "Analitics",
};

}  // namespace SandforgeTest
