// The store that tells the platform of save points (the browser copies its save to
// IndexedDB at each): once per write outside a batch and once per outermost commit,
// never in the middle of a batch, while reads and writes reach the real store.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Storage/MemorySettingsStore.h"
#include "SaveListener.h"
#include "SavePointStore.h"

namespace {

class CountingListener final : public SaveListener {
public:
    void Saved() override { ++saves; }
    int saves = 0;
};

TEST(SavePointStoreTest, TellsOfEachSavePointOnceAndNeverInsideABatch) {
    CountingListener listener;
    SavePointStore store(std::make_unique<Platform::MemorySettingsStore>(), listener);

    store.SetInt("Money", 70);
    store.SetFloat("Speed", 1.5f);
    EXPECT_EQ(listener.saves, 2);

    store.BeginBatch();
    store.SetInt("Money", 20);
    store.BeginBatch();
    store.SetInt("EmeraldFactory", 1);
    store.CommitBatch();
    store.DeleteAll();
    store.SetInt("Level", 1);
    EXPECT_EQ(listener.saves, 2) << "inside a batch nothing is saved yet";
    store.CommitBatch();
    EXPECT_EQ(listener.saves, 3);

    store.CommitBatch();  // one commit too many is no save point
    EXPECT_EQ(listener.saves, 3);
    store.DeleteAll();
    EXPECT_EQ(listener.saves, 4);

    // The quit's last save ends the batch it finds open and is a save point of its own.
    store.BeginBatch();
    store.SetInt("Money", 5);
    std::string error;
    EXPECT_TRUE(store.CommitLastBatch(&error)) << error;
    EXPECT_EQ(listener.saves, 5);
    store.SetInt("Money", 6);
    EXPECT_EQ(listener.saves, 6) << "no batch is left open";
}

TEST(SavePointStoreTest, ReadsAndWritesReachTheStoreBelow) {
    CountingListener listener;
    auto memory = std::make_unique<Platform::MemorySettingsStore>();
    Platform::MemorySettingsStore& below = *memory;
    SavePointStore store(std::move(memory), listener);

    store.SetInt("Money", 70);
    store.SetFloat("Speed", 2.5f);
    EXPECT_EQ(below.GetInt("Money"), 70);
    EXPECT_EQ(store.GetInt("Money", -1), 70);
    EXPECT_FLOAT_EQ(store.GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(store.HasKey("Speed"));
    EXPECT_EQ(store.GetInt("Level", 3), 3);
    store.DeleteAll();
    EXPECT_FALSE(below.HasKey("Money"));
}

}  // namespace
