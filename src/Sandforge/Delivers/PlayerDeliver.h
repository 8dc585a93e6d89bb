#pragma once
// The player's carrier: the player's rule for trading with the stations it stands at.
// Stations that work with the hands are all served in one swap; of those that work with
// the backpack only the first, later ones wait for the next swap.

#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Delivers/Deliver.h"

namespace Sandforge {

class PlayerDeliver final : public Deliver {
public:
    /// Also gives the two stacks the pickup tick and its light pulse.
    void Start() override;
    void Swap() override;
    bool IsPlayer() const override { return true; }
    /// One exchange with one station, with the stack the station works with.
    void SwitchTable(Table& table);
    void GetFromStack(Table& table, ProductType type, Stackable* stack) { table.GetFromStack(type, stack, false); }
    void PutToStack(Table& table, ProductType type, Stackable* stack) { table.PutToStack(type, stack); }

    static void Describe(Platform::TypeBuilder<PlayerDeliver>&);
};

}  // namespace Sandforge
