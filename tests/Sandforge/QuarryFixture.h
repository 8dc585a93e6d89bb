#pragma once
// A small level built from the game's own templates for the quarry and mining tests: the
// level entry, a walkable surface, a camera, a sand pool, the player from the shared Data
// and one rock placed in front of where the player starts, close enough that the player
// stands in the rock's volume and its look-ahead meets the rock. A second rock stands far
// off for calls made by hand, and an idle worker waits beside the first.

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/RegisterGameTypes.h"
#include "Sandforge/Stack/Stations/SandTable.h"

namespace SandforgeTest {

class QuarryFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    /// The rock template's layer, which the player's look-ahead sees.
    static constexpr int kRockLayer = 8;

    QuarryFixture();
    ~QuarryFixture() override { messages_.Dispose(); }

    /// Makes the level live with the near rock's units per chunk (no frame run yet); fails
    /// the test if it is refused.
    void Load(int unitsPerChunk = 2);
    void Frames(int count);
    void RunFor(double seconds);
    double Now() { return engine.GetTime().TimeSinceStart(); }

    Sandforge::Deliver& Player();
    Sandforge::SandTable& Rock();
    Sandforge::SandTable& FarRock();
    /// An idle worker from the game's template, standing clear of both rocks.
    Sandforge::Deliver& Worker();
    /// Game times at which ROCK_IS_EMPTY was published, by any rock.
    const std::vector<double>& EmptyMessages() const { return emptyMessages_; }

    Platform::Engine engine{Sandforge::GameTypes()};

private:
    std::vector<double> emptyMessages_;
    Platform::Subscription messages_;
};

}  // namespace SandforgeTest
