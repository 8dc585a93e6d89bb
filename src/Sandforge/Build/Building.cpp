#include "Sandforge/Build/Building.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void Building::Describe(Platform::TypeBuilder<Building>& b) { b.Field("_table", &Building::_table); }

void Building::EnableTable() {
    Table* table = _table.Get();
    if (table == nullptr || !table->IsOpen()) return;
    gameObject().SetActive(false);
    table->gameObject().SetActive(true);
}

}  // namespace Sandforge
