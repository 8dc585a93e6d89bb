#pragma once
// The upgrade spot of a factory: shows the price of the factory's next level and buys it;
// at the top level it reads "MAX" and its button does nothing.
// The label follows the factory's data asset, so it shows what a purchase will charge
// also when the factory loads its saved level after the spot started. A factory that is
// not bought yet cannot be upgraded.
/// `_table` must be a FactoryTable.

#include "Sandforge/Build/Building.h"

namespace Sandforge {

class FactoryGlass;

class UpgradeFactory final : public Building {
public:
    void Start() override;
    void Buy() override;

    /// The factory's data asset, or null when `_table` is not a factory.
    FactoryGlass* Factory() const;

    static void Describe(Platform::TypeBuilder<UpgradeFactory>&);

protected:
    void ShowUI() override;

private:
    void RefreshPrice();
};

}  // namespace Sandforge
