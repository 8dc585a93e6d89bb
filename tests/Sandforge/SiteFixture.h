#pragma once
// The default level (levels/site.json) loaded as the game loads it, with the shipped
// resources, for tests that look at the site as a player meets it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/RegisterGameTypes.h"

namespace SandforgeTest {

class SiteFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    SiteFixture();

    /// Loads the level with `bought` stations bought in an earlier run and runs a frame.
    void LoadSite(std::initializer_list<const char*> bought = {});
    /// The first zone's stations, which open the second zone.
    static constexpr std::initializer_list<const char*> kFirstZone = {"EmeraldFactory", "SellTable", "CashDesk",
                                                                      "RingFactory", "RingSellTable"};
    /// The first two zones' stations, which open the third.
    static constexpr std::initializer_list<const char*> kFirstTwoZones = {
        "EmeraldFactory", "SellTable",      "CashDesk",  "RingFactory", "RingSellTable",
        "TiaraFactory",   "TiaraSellTable", "StaffRoom", "RubyFactory", "RubySellTable"};
    /// Presses PLAY and lets a second of play pass.
    void StartGame();
    void Frames(int count);
    Platform::GameObject& Object(const std::string& path);
    Sandforge::Data& SharedData();

    Platform::Engine engine{Sandforge::GameTypes()};
};

}  // namespace SandforgeTest
