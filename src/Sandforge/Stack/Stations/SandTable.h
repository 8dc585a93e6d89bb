#pragma once
// A quarry rock: hands out sand, one unit per pickaxe hit, into the hitting carrier's
// backpack (standing at the rock gives nothing), and grows back a while after it is empty.
/// The rock is built of its child chunks; each yields `_count` units and then disappears.
/// With the last one gone it says so on the bus, drops to the default layer so that
/// carriers' look-ahead no longer finds it, and grows back once `kTimeForGrow` has passed,
/// saying so again.
/// Its pile is the endless QuarryStackPlace on the same object; the chunks are its
/// children and live with it. Regrowth routines belong to the rock's object.

#include <vector>

#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Sandforge {

class SandTable final : public Table {
public:
    /// Seconds from running empty to the regrowth check.
    static constexpr float kTimeForGrow = 10.0f;

    using Table::GetFromStack;
    /// A hit (`isFromHit`) moves one unit of `type` into `toStack`; anything else, and any hit
    /// while the rock is empty, gives nothing.
    void GetFromStack(ProductType type, Stackable* toStack, bool isFromHit) override;

    int CurrentChunk() const { return _currentChunk; }
    int CurrentCount() const { return _currentCount; }
    int ChunkCount() const { return static_cast<int>(chunks_.size()); }
    /// Units handed out since the level started, and how often the rock ran empty.
    int UnitsMined() const { return unitsMined_; }
    int TimesEmptied() const { return timesEmptied_; }

    void Start() override;

    static void Describe(Platform::TypeBuilder<SandTable>& b);

private:
    void AddChunks();
    void Swap(ProductType type, Stackable* toStack);
    void CheckCount();
    void BecomeEmpty();
    Platform::Routine WaitForGrow();
    void Restore();
    void SendMessage();

    std::vector<Platform::Ref<Platform::GameObject>> chunks_;
    int _currentChunk = 0;
    int _count = 1;
    int _currentCount = 0;
    int layerMask_ = 0;
    int unitsMined_ = 0;
    int timesEmptied_ = 0;
    bool empty_ = false;
};

}  // namespace Sandforge
