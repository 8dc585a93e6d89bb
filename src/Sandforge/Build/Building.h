#pragma once
// A purchase spot that buys or upgrades one station: the base of the station, factory and
// factory-level spots, which keep the station they serve and show it once it is bought.

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Build/BuildView.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

class Building : public BuildView {
public:
    static void Describe(Platform::TypeBuilder<Building>& b);

    /// The station this spot buys or upgrades.
    Table* GetTable() const { return _table.Get(); }
    /// Whether buying `table` hires carriers: they stand below it (the staff room).
    static bool HiresStaff(const Table& table);

protected:
    /// Hides the spot and shows the station once its purchase flag is set.
    void EnableTable();
    /// After a purchase: shows the station with its appearance animation and fanfare, hides
    /// the spot and tells the level (BUY_BUILDING, this spot as sender).
    void ShowBought();

private:
    Platform::Ref<Table> _table;
};

}  // namespace Sandforge
