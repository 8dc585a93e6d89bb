// The quarry rock: units per hit and chunk, the empty rock leaving the look-ahead's layer
// and saying so, its regrowth after the interval with the navigation rebuilt both times,
// and what gives nothing (an empty rock among it).

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Platform/Navigation/NavMeshSurface.h"
#include "Sandforge/QuarryFixture.h"
#include "Sandforge/Stack/Piles/VerticalStackPlace.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;

class SandTableTest : public QuarryFixture {
protected:
    SandTableTest() {
        Load();
        Platform::GameObject& object = engine.ActiveScene().CreateObject("Bag");
        object.GetTransform().SetPosition(glm::vec3(8.0f, 0.0f, 8.0f));
        bag = object.AddComponent<Sandforge::VerticalStackPlace>();
        bag->MaxCountStack = 20;
        Frames(1);
    }

    void Hit(Sandforge::SandTable& rock) { rock.GetFromStack(ProductType::Sand, bag, true); }
    static std::vector<bool> ChunksShown(const Sandforge::SandTable& rock) {
        std::vector<bool> shown;
        for (const Platform::Transform* chunk : rock.transform().Children())
            shown.push_back(chunk->gameObject().ActiveSelf());
        return shown;
    }
    int Polygons() {
        return engine.ActiveScene().Find("Navigation")->GetComponent<Platform::NavMeshSurface>()->PolygonCount();
    }

    Sandforge::VerticalStackPlace* bag = nullptr;
};

TEST_F(SandTableTest, ThreeChunksOfTwoUnitsHideOneChunkPerTwoHitsTopFirstAndRunEmptyAtTheSixth) {
    Sandforge::SandTable& rock = FarRock();
    ASSERT_EQ(rock.ChunkCount(), 3);
    ASSERT_EQ(rock.gameObject().Layer(), kRockLayer);
    struct Step {
        std::pair<int, int> state;  // (_currentChunk, _currentCount)
        std::vector<bool> shown;
    };
    const Step steps[] = {
        {{3, 1}, {true, true, true}},   {{2, 2}, {true, true, false}},  {{2, 1}, {true, true, false}},
        {{1, 2}, {true, false, false}}, {{1, 1}, {true, false, false}}, {{0, 2}, {false, false, false}},
    };
    int hit = 0;
    for (const Step& step : steps) {
        ++hit;
        Hit(rock);
        EXPECT_EQ(std::make_pair(rock.CurrentChunk(), rock.CurrentCount()), step.state) << "hit " << hit;
        EXPECT_EQ(ChunksShown(rock), step.shown) << "hit " << hit;
        EXPECT_EQ(bag->CurrentCountStack, hit);
        EXPECT_EQ(rock.Count(), -hit);  // the endless pile counts down past zero
        EXPECT_EQ(EmptyMessages().size(), hit == 6 ? 1u : 0u) << "hit " << hit;
    }
    EXPECT_EQ(rock.gameObject().Layer(), 0);
    EXPECT_EQ(rock.UnitsMined(), 6);
    EXPECT_EQ(rock.TimesEmptied(), 1);
}

TEST_F(SandTableTest, OnlyAHitIntoAStackWithRoomGivesSand) {
    Sandforge::SandTable& rock = FarRock();
    rock.GetFromStack(ProductType::Sand, bag, false);
    rock.GetFromStack(bag);
    EXPECT_EQ(bag->CurrentCountStack, 0);
    EXPECT_EQ(rock.CurrentCount(), 2);

    bag->MaxCountStack = 1;
    Hit(rock);
    Hit(rock);
    EXPECT_EQ(bag->CurrentCountStack, 1);
    EXPECT_EQ(std::make_pair(rock.CurrentChunk(), rock.CurrentCount()), std::make_pair(3, 1));
    EXPECT_EQ(rock.UnitsMined(), 1);
}

TEST_F(SandTableTest, AnEmptyRockGrowsBackAfterItsIntervalSayingSoAgainAndTheNavigationFollowsBothTimes) {
    Sandforge::SandTable& rock = FarRock();
    RunFor(1.2);  // past the level's first rebuild
    const int standing = Polygons();
    for (int i = 0; i < 6; ++i) Hit(rock);
    ASSERT_EQ(EmptyMessages().size(), 1u);
    const double emptiedAt = EmptyMessages()[0];
    Frames(1);
    EXPECT_NE(Polygons(), standing) << "rebuilt without the chunks";

    // Strictly more than 10 s: on the 601st frame after the emptying, not the 600th.
    Frames(599);
    EXPECT_EQ(EmptyMessages().size(), 1u);
    EXPECT_EQ(rock.gameObject().Layer(), 0);
    Frames(1);
    ASSERT_EQ(EmptyMessages().size(), 2u);
    EXPECT_GT(EmptyMessages()[1] - emptiedAt, Sandforge::SandTable::kTimeForGrow);
    EXPECT_EQ(ChunksShown(rock), std::vector<bool>(3, true));
    EXPECT_EQ(rock.gameObject().Layer(), kRockLayer);
    EXPECT_EQ(std::make_pair(rock.CurrentChunk(), rock.CurrentCount()), std::make_pair(3, 2));
    EXPECT_EQ(rock.Count(), -6);  // the pile's count is not reset
    Frames(1);
    EXPECT_EQ(Polygons(), standing) << "rebuilt with the chunks back";
}

TEST_F(SandTableTest, AnEmptyRockGivesNothingUntilItGrowsBackAndSaysEachChangeOnce) {
    Sandforge::SandTable& rock = FarRock();
    // Hits that land after the last unit (swings already under way) find nothing.
    for (int i = 0; i < 9; ++i) Hit(rock);
    EXPECT_EQ(bag->CurrentCountStack, 6);
    EXPECT_EQ(rock.UnitsMined(), 6);
    EXPECT_EQ(EmptyMessages().size(), 1u);
    EXPECT_EQ(rock.TimesEmptied(), 1);
    RunFor(2 * Sandforge::SandTable::kTimeForGrow + 0.1);
    EXPECT_EQ(EmptyMessages().size(), 2u);  // one regrowth for the one emptying
    EXPECT_EQ(rock.gameObject().Layer(), kRockLayer);
    Hit(rock);
    EXPECT_EQ(bag->CurrentCountStack, 7);
}

}  // namespace
}  // namespace SandforgeTest
