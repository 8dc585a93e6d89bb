// Factories: the level table and the stored keys of the factory asset, sand turned into
// products one per interval, the full exit that blocks without ending the work, and the
// work routine that counts only landed sand, and the label of the level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Storage/SettingsStore.h"
#include "Platform/UI/Text3D.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Factories/FactoryView.h"
#include "Sandforge/Factories/SimpleFactoryGlass.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::FactoryTable;
using Sandforge::ProductType;
using Sandforge::SimpleFactoryGlass;
using Sandforge::SwapTable;
using Sandforge::TableAction;

// Counts matches that do not overlap, because each search resumes behind the whole previous match:
// "aa" is found once in "aaa". The part must not be empty, or the search would stay at the same
// position.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Shared setup for the factory tests. A test normally takes an asset, builds a factory on it with
// Factory, fills a backpack with Sand and hands the sand over with Feed, then steps the engine and
// compares input and exit.
class FactoryTest : public StackFixture {
protected:
    FactoryTest() {
        // The log history is static and outlives a single test, so it is emptied here; otherwise
        // the start and stop counts could include lines from earlier tests.
        Platform::Log::ClearHistory();
        ItemPool({{ProductType::Emerald, 10}, {ProductType::Ring, 20}}, 8);
        // Neither asset has a "_levels" entry, so both fall back on the standard level table.
        resources.Write(
            "Factories/Emerald.json",
            R"({"type": "SimpleFactoryGlass", "productType": "Emerald", "_data": {"asset": "Data/Database"}})");
        resources.Write(
            "Factories/Ring.json",
            R"({"type": "SimpleFactoryGlass", "productType": "Ring", "_data": {"asset": "Data/Database"}})");
    }

    // The path is given without its ending: "Factories/Emerald" loads the "Factories/Emerald.json"
    // written by the constructor.
    SimpleFactoryGlass& Asset(const char* path = "Factories/Emerald") {
        auto* asset = engine.GetResources().Load<SimpleFactoryGlass>(path);
        EXPECT_NE(asset, nullptr);
        return *asset;
    }

    /// A factory named `name` with its own exit table, started; `levelView` shows its level.
    FactoryTable& Factory(const std::string& name, SimpleFactoryGlass& asset, glm::vec3 at = glm::vec3(0.0f),
                          Sandforge::FactoryView* levelView = nullptr) {
        // The exit takes its product type from the asset, so a ring asset gets an exit for rings.
        // Its name is derived from the factory's, which keeps the exits of several factories
        // apart.
        auto& exit = Station<SwapTable>(name + "Exit", TableAction::get, asset.productType, 0, at + glm::vec3(0, 0, 5));
        // The exit starts with a capacity of zero, so a capacity of 6 or 9 read from it later must
        // have come from the factory.
        SetField(exit, "_maxCount", 0);
        auto& factory = Station<FactoryTable>(name, TableAction::put, ProductType::Sand, 0, at);
        SetField(factory, "_factory", static_cast<Sandforge::FactoryGlass*>(&asset));
        SetField(factory, "_exitTable", Platform::Ref<Sandforge::Table>(&exit));
        if (levelView != nullptr) SetField(factory, "_levelView", Platform::Ref<Sandforge::FactoryView>(levelView));
        // All references are set before these frames run, because the factory starts during them
        // and needs its asset and exit by then.
        Frames(2);
        return factory;
    }

    /// A carrier stack holding `count` landed sand items.
    Sandforge::Stackable& Sand(int count) {
        auto& stack = Pile<Sandforge::VerticalStackPlace>("Backpack", 20, glm::vec3(0, 0, -10));
        Fill(stack, count, ProductType::Sand);
        return stack;
    }
    /// Gives `count` sand as a carrier does and lets it land but the last: the last put
    /// finds landed sand, so the work starts with it.
    void Feed(FactoryTable& factory, Sandforge::Stackable& from, int count) {
        // The pause after this loop lets the earlier sand land. For a count of 3, two items are
        // put, 0.1 seconds pass, and the third put finds two landed. With a count of 1 the loop is
        // skipped and nothing would have landed, so use at least 2.
        for (int i = 0; i + 1 < count; ++i) factory.PutToStack(ProductType::Sand, &from);
        RunFor(0.1);
        factory.PutToStack(ProductType::Sand, &from);
    }
    // The exit table is a separate station, so the search below the factory's own object finds the
    // input pile.
    static Sandforge::Stackable& Input(FactoryTable& f) {
        return *f.gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>();
    }
    static int ExitCount(FactoryTable& f) { return f.ExitTable()->Count(); }
};

TEST_F(FactoryTest, LevelTableGivesCapacityIntervalAndPrice) {
    struct Row {
        int level, capacity;
        float createSpeed;
        int price;
    };
    // Levels 0 to 3 are the rows of the standard table. The levels 7 and -1 lie outside it and
    // both give the values of the last row: 15 items, 0.5 seconds, price 2000.
    const Row rows[] = {{0, 6, 1.5f, 500},   {1, 9, 1.3f, 1000},  {2, 12, 1.0f, 2000},
                        {3, 15, 0.5f, 2000}, {7, 15, 0.5f, 2000}, {-1, 15, 0.5f, 2000}};
    SimpleFactoryGlass& asset = Asset();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        asset.level = row.level;
        // Writing the level is only half of a change: the capacities, interval and price are read
        // after this call has brought them in line with the level.
        asset.UpdateFactory();
        EXPECT_EQ(asset.MaxCountProduct, row.capacity);
        // One capacity column serves both sides, so the sand limit equals the product limit at
        // each tested level.
        EXPECT_EQ(asset.MaxCountSand, row.capacity);
        EXPECT_FLOAT_EQ(asset.CreateSpeed(), row.createSpeed);
        EXPECT_EQ(asset.Price(), row.price);
    }
}

TEST_F(FactoryTest, AnAssetsOwnLevelTableReplacesTheStandardOneAndItsLastRowIsTheTop) {
    resources.Write("Factories/Quick.json", R"({"type": "SimpleFactoryGlass", "productType": "Ring",
        "_levels": [{"capacity": 4, "interval": 2.0, "price": 90}, {"capacity": 8, "interval": 0.75, "price": 0}]})");
    SimpleFactoryGlass& asset = Asset("Factories/Quick");
    EXPECT_EQ(asset.LevelCount(), 2);
    asset.level = 0;
    asset.UpdateFactory();
    EXPECT_EQ(asset.MaxCountProduct, 4);
    EXPECT_FLOAT_EQ(asset.CreateSpeed(), 2.0f);
    EXPECT_EQ(asset.Price(), 90);
    EXPECT_FALSE(asset.AtTopLevel());
    // With two rows the highest valid level is 1, so level 5 reads the second row: capacity 8 and
    // interval 0.75.
    asset.level = 5;
    asset.UpdateFactory();
    EXPECT_EQ(asset.MaxCountSand, 8);
    EXPECT_FLOAT_EQ(asset.CreateSpeed(), 0.75f);
    EXPECT_TRUE(asset.AtTopLevel());
}

TEST_F(FactoryTest, StoredLevelAloneDecidesAndKeysAreTheProductTypeNameWithSuffixes) {
    Platform::SettingsStore& store = engine.Settings();
    SimpleFactoryGlass& emerald = Asset();
    emerald.LoadFactory();  // first run: nothing stored
    EXPECT_EQ(emerald.level, 0);
    EXPECT_EQ(emerald.MaxCountProduct, 6);
    EXPECT_FLOAT_EQ(emerald.CreateSpeed(), 1.5f);
    EXPECT_EQ(emerald.Price(), 500);

    // The other three stored values contradict row 2 on purpose. If loading used them, the
    // interval would be 9 and the price 1; instead the row gives 12, 1.0 and 2000.
    store.SetInt("Emeraldlevel", 2);
    store.SetFloat("Emeraldspeed", 9.0f);
    store.SetFloat("Emeraldcount", 1.0f);
    store.SetInt("Emeraldprice", 1);
    emerald.LoadFactory();
    EXPECT_EQ(emerald.MaxCountProduct, 12);
    EXPECT_EQ(emerald.MaxCountSand, 12);
    EXPECT_FLOAT_EQ(emerald.CreateSpeed(), 1.0f);
    EXPECT_EQ(emerald.Price(), 2000);

    emerald.level = 3;
    emerald.UpdateFactory();
    // Saving writes all four keys, although loading goes by the level. The count is stored as a
    // float, so it is read back with GetFloat, while level and price are integers.
    emerald.SaveFactory();
    EXPECT_FLOAT_EQ(store.GetFloat("Emeraldcount"), 15.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("Emeraldspeed"), 0.5f);
    EXPECT_EQ(store.GetInt("Emeraldlevel"), 3);
    EXPECT_EQ(store.GetInt("Emeraldprice"), 2000);
    EXPECT_FALSE(store.HasKey("Ringlevel"));

    // The ring asset still loads level 0 although level 3 was just saved for the emerald one,
    // since the product type at the front of the key separates them.
    SimpleFactoryGlass& ring = Asset("Factories/Ring");
    ring.LoadFactory();
    EXPECT_EQ(ring.level, 0);
}

TEST_F(FactoryTest, TwoFactoriesOfOneAssetShareItsLevelAndCapacities) {
    SimpleFactoryGlass& asset = Asset();
    FactoryTable& a = Factory("FactoryA", asset, glm::vec3(0.0f));
    FactoryTable& b = Factory("FactoryB", asset, glm::vec3(20.0f, 0, 0));
    EXPECT_EQ(a.MaxCountStack(), 6);
    EXPECT_EQ(b.ExitTable()->MaxCountStack(), 6);
    asset.level = 1;
    asset.UpdateFactory();
    // The tables take over changed capacities only as frames run, so one frame must pass between
    // UpdateFactory and these checks.
    Frames(1);
    for (FactoryTable* f : {&a, &b}) {
        EXPECT_EQ(f->MaxCountStack(), 9);
        EXPECT_EQ(f->ExitTable()->MaxCountStack(), 9);
    }
    // The store now says 2 while the asset still stands at level 1. Starting the third factory
    // loads the asset from the store, so the capacity rises from 9 to 12 for the factories already
    // there too.
    engine.Settings().SetInt("Emeraldlevel", 2);
    FactoryTable& c = Factory("FactoryC", asset, glm::vec3(40.0f, 0, 0));
    EXPECT_EQ(c.MaxCountStack(), 12);
    EXPECT_EQ(a.MaxCountStack(), 12);  // the shared asset was loaded again
}

TEST_F(FactoryTest, TheLevelLabelCountsFromOneAndFollowsTheSharedLevel) {
    SimpleFactoryGlass& asset = Asset();
    Platform::GameObject& labelObject = Object("LevelLabel");
    auto& text = *labelObject.AddComponent<Platform::Text3D>();
    auto& view = *labelObject.AddComponent<Sandforge::FactoryView>();
    SetField(view, "_info_t", Platform::Ref<Platform::Text3D>(&text));
    Factory("Factory", asset, glm::vec3(0.0f), &view);
    EXPECT_EQ(text.GetText(), "1/4");
    const struct {
        int level;
        // The label shows the level plus one, held at the number of rows: level 1 reads "2/4", and
        // level 7 reads "4/4" rather than "8/4".
        const char* shown;
    } rows[] = {{1, "2/4"}, {3, "4/4"}, {7, "4/4"}};
    for (const auto& row : rows) {
        asset.level = row.level;
        asset.UpdateFactory();
        Frames(1);
        EXPECT_EQ(text.GetText(), row.shown) << "level " << row.level;
    }
}

TEST_F(FactoryTest, SandBecomesOneProductPerIntervalUntilTheInputIsEmpty) {
    FactoryTable& factory = Factory("Factory", Asset());
    Sandforge::Stackable& backpack = Sand(3);
    Feed(factory, backpack, 3);
    EXPECT_EQ(factory.Count(), 3);
    EXPECT_EQ(backpack.CurrentCountStack, 0);

    // At level 0 a product takes 1.5 seconds. Nothing is out after 1.4 seconds, one product is out
    // after 1.6, and three after 4.6, since the third is due at about 4.5.
    RunFor(1.4);
    EXPECT_EQ(ExitCount(factory), 0);
    EXPECT_TRUE(factory.InWork());
    RunFor(0.2);
    EXPECT_EQ(ExitCount(factory), 1);
    EXPECT_EQ(factory.Count(), 2);
    RunFor(3.0);
    EXPECT_EQ(ExitCount(factory), 3);
    EXPECT_EQ(factory.Count(), 0);
    EXPECT_EQ(factory.ItemsMade(), 3);
    // Two more intervals pass with an empty input: the exit must stay at 3 and the work must have
    // ended.
    RunFor(3.0);
    EXPECT_EQ(ExitCount(factory), 3);
    EXPECT_FALSE(factory.InWork());
    auto* top = factory.ExitTable()->gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>()->GetProduct();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Product()->GetProductType(), ProductType::Emerald);
}

TEST_F(FactoryTest, AtSixtyFramesASecondEachIntervalIsItsWholeNumberOfFrames) {
    struct Row {
        int level, frames;
    };
    // Frames are the interval times 60: 1.5 gives 90, 1.3 gives 78. The levels must rise in this
    // order, because products pile up in the exit from row to row: 4 of 6, 8 of 9, 12 of 12, and
    // the three measured at level 3 reach 15 of 15.
    const Row rows[] = {{0, 90}, {1, 78}, {2, 60}, {3, 30}};
    SimpleFactoryGlass& asset = Asset();
    FactoryTable& factory = Factory("Factory", asset);
    Sandforge::Stackable& backpack = Sand(16);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        asset.level = row.level;
        asset.UpdateFactory();
        Frames(1);  // the capacities reach the piles
        Feed(factory, backpack, 4);
        std::vector<long> made;  // the frames on which a product came out
        // Three products at the slowest level need about 270 frames, so the limit of 400 ends the
        // loop only when production has stalled.
        for (int frame = 0; made.size() < 3 && frame < 400; ++frame) {
            const int before = factory.ItemsMade();
            Frames(1);
            if (factory.ItemsMade() > before) made.push_back(engine.GetTime().FrameCount());
        }
        ASSERT_EQ(made.size(), 3u);
        // Only the gaps between products are compared, so the delay before the first one does not
        // matter.
        EXPECT_EQ(made[1] - made[0], row.frames);
        EXPECT_EQ(made[2] - made[1], row.frames);
        RunFor(2.0);  // the last sand is made too, and the work stops
    }
}

TEST_F(FactoryTest, AFullExitBlocksWithoutUsingSandAndWorkResumesWhenAProductIsTaken) {
    FactoryTable& factory = Factory("Factory", Asset());
    // Five products in an exit for six leave room for exactly one more before it is full.
    Fill(*factory.ExitTable()->gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>(), 5,
         ProductType::Emerald);
    Sandforge::Stackable& backpack = Sand(4);
    Feed(factory, backpack, 4);

    RunFor(1.55);
    EXPECT_EQ(ExitCount(factory), 6);
    // Two full intervals pass while the exit is blocked, time enough for two more products if
    // blocking did not work.
    RunFor(3.0);
    EXPECT_EQ(ExitCount(factory), 6);
    EXPECT_EQ(factory.Count(), 3);   // no sand used while blocked
    EXPECT_FALSE(factory.InWork());  // the idle look, routine still running

    auto& hands = Pile<Sandforge::VerticalStackPlace>("Hands", 5, glm::vec3(0, 0, 8));
    // Taking one product frees one place. One interval later the exit is full again, and the input
    // has dropped from 3 to 2.
    factory.ExitTable()->GetFromStack(ProductType::Emerald, &hands, false);
    RunFor(1.55);
    EXPECT_EQ(ExitCount(factory), 6);
    EXPECT_EQ(factory.Count(), 2);
}

TEST_F(FactoryTest, TheRoutineCountsOnlyLandedSandAndEachStartAndStopIsLoggedOnce) {
    FactoryTable& factory = Factory("Factory", Asset());
    // Changes how the sand travels to its place, so that the first item is still on its way when
    // the routine first looks.
    SetField(Input(factory), "_speedToPlace", 0.5f);
    Sandforge::Stackable& backpack = Sand(2);

    // The only item is still flying when the routine takes its first step: it stops at once.
    factory.PutToStack(ProductType::Sand, &backpack);
    Frames(2);
    EXPECT_FALSE(factory.InWork());
    // The item has time to land here, yet nothing is made: landing does not start the work, only
    // another put does.
    RunFor(3.0);
    EXPECT_EQ(ExitCount(factory), 0);
    EXPECT_EQ(factory.Count(), 1);
    // Held as a reference to the growing history, so the counts at the end also see the lines of
    // the second start and stop.
    const std::string& log = Platform::Log::History();
    EXPECT_EQ(Occurrences(log, "<color=#95F23C>Factory starting to work</color>"), 1);
    EXPECT_EQ(Occurrences(log, "<color=#FF8E00>Factory has been stopped</color>"), 1);

    // The next put starts it again, and the landed item is worked.
    factory.PutToStack(ProductType::Sand, &backpack);
    // Two products need 3.0 seconds at level 0, which leaves 0.2 seconds of margin. The second
    // item lands while the first is being worked, so one start covers both.
    RunFor(3.2);
    EXPECT_EQ(ExitCount(factory), 2);
    EXPECT_EQ(Occurrences(log, "Factory starting to work"), 2);
    EXPECT_EQ(Occurrences(log, "Factory has been stopped"), 2);
}

TEST_F(FactoryTest, AFullInputTakesNothingAndStartsNothing) {
    FactoryTable& factory = Factory("Factory", Asset());
    Sandforge::Stackable& backpack = Sand(8);
    // The input holds 6 at level 0, so of eight puts the last two change nothing and their sand
    // stays in the backpack.
    for (int i = 0; i < 8; ++i) factory.PutToStack(ProductType::Sand, &backpack);
    EXPECT_EQ(factory.Count(), 6);
    EXPECT_EQ(backpack.CurrentCountStack, 2);
    auto& empty = Pile<Sandforge::VerticalStackPlace>("Empty", 5, glm::vec3(0, 0, -12));
    factory.PutToStack(ProductType::Sand, &empty);  // nothing landed: no put, no start
    EXPECT_EQ(factory.Count(), 6);
}

}  // namespace
}  // namespace SandforgeTest
