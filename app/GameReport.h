#pragma once
// The game's part of the end-of-run report (--report): money, level, zones, stations
// bought, the upgrade records of the three carrier kinds, the player, and the trade of
// the run (products made and sold, cash collected, buyers served, each factory's state),
// the shop's (stations and upgrades bought, each purchase of the run), the feedback (each
// sound's starts, the haptic pulses asked for, the sound, music and vibration switches),
// the site played, the time-away offer, and the run's timeline.

#include <nlohmann/json.hpp>

class MinuteLog;

namespace Platform {
class Engine;
}

/// Adds the game's fields to `report`; fields whose source is missing are left out. The
/// timeline's minutes come from `minutes`.
void AddGameReport(nlohmann::json& report, Platform::Engine& engine, const MinuteLog& minutes);
