#pragma once
// The game's part of the end-of-run report (--report): money, level, zones, stations
// bought and the upgrade records of the three carrier kinds.

#include <nlohmann/json.hpp>

namespace Platform {
class Engine;
}

/// Adds the game's fields to `report`; fields whose source is missing are left out.
void AddGameReport(nlohmann::json& report, Platform::Engine& engine);
