/*
 * Trades for the player with the stations in TablesTo. Swap walks that list in order and hands
 * each station to SwitchTable, which picks the hand or backpack stack and the direction from the
 * station's own settings.
 */
#include "Sandforge/Delivers/PlayerDeliver.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Sound/SoundNames.h"

namespace Sandforge {

void PlayerDeliver::Describe(Platform::TypeBuilder<PlayerDeliver>&) {}

void PlayerDeliver::Start() {
    Init();
    const Platform::AudioSystem::SoundId pickup = GetWorld().GetAudio().Find(SoundNames::kPickup);
    if (Stackable* hands = HandStack()) hands->SetLandFeedback(pickup, true);
    if (Stackable* backpack = BackpackStack()) backpack->SetLandFeedback(pickup, true);
}

void PlayerDeliver::Swap() {
    // SwitchTable may change TablesTo (a purchase, a station switched off): walk by index.
    for (std::size_t i = 0; i < TablesTo.size(); ++i) {
        Table* table = TablesTo[i];
        // Read before the trade, because the trade may change the station.
        const FromSwap swap = table->TableSwap();
        SwitchTable(*table);
        // With a hand station followed by two backpack stations, the first two are served and the
        // third waits, even if the second exchanged nothing.
        if (swap == FromSwap::backpack) break;
    }
}

// An empty stack puts nothing and a full one takes nothing, so the station is not called in those
// cases.
void PlayerDeliver::SwitchTable(Table& table) {
    Stackable* stack = table.TableSwap() == FromSwap::hands ? HandStack() : BackpackStack();
    if (stack == nullptr) return;
    switch (table.ActionForPlayer()) {
        case TableAction::put:
            if (stack->CurrentCountStack.Value() > 0) PutToStack(table, table.TypeSwappingProduct(), stack);
            break;
        case TableAction::get:
            if (stack->CurrentCountStack.Value() < stack->MaxCountStack.Value()) {
                GetFromStack(table, table.TypeSwappingProduct(), stack);
            }
            break;
        case TableAction::nothing: break;
    }
}

}  // namespace Sandforge
