#include "Sandforge/Build/Building.h"

#include "Platform/Core/GameObject.h"

namespace Sandforge {

void Building::EnableTable() {
    Table* table = _table.Get();
    if (table == nullptr || !table->IsOpen()) return;
    gameObject().SetActive(false);
    table->gameObject().SetActive(true);
}

}  // namespace Sandforge
