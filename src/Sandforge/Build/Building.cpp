/*
 * Swaps a purchase spot for its station: one object goes inactive as the other goes active, and
 * only when the station is open, so an unpaid station stays hidden.
 */
#include "Sandforge/Build/Building.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/Deliver.h"

namespace Sandforge {

void Building::Describe(Platform::TypeBuilder<Building>& b) { b.Field("_table", &Building::_table); }

bool Building::HiresStaff(const Table& table) {
    return table.gameObject().GetComponentInChildren<Deliver>() != nullptr;
}

void Building::EnableTable() {
    Table* table = _table.Get();
    if (table == nullptr || !table->IsOpen()) return;
    gameObject().SetActive(false);
    table->gameObject().SetActive(true);
}

void Building::ShowBought() {
    EnableTable();
    if (Table* table = _table.Get()) {
        table->EnableCreateAnimate();
        Feedback().Bought(*table);
    }
    // Sent last, when the station is already open and on show, because SiteGoal counts the open
    // stations on this message.
    GetWorld().Bus().Publish(MessageService(this, StateGame::BUY_BUILDING));
}

}  // namespace Sandforge
