#pragma once
// The player's progress: money, the number of stations bought (level) and the upgrade
// levels of the three carrier kinds, with each kind's capacity, speed and upgrade prices
// derived from its levels by a table of rows (the player's, and one that workers and
// sellers share). Loaded from and saved to the settings store under eight keys.
/// Owned by Data. Other code changes `level` directly and `money` through AddMoney; only
/// Save() stores them. A stored value outside its domain (money below 0, a negative level)
/// is read as the nearest valid one, with a warning.

#include <string>
#include <vector>

#include "Platform/Core/ObservableInt.h"
#include "Sandforge/Core/Data/UpgradeRow.h"
#include "Sandforge/Delivers/PropertyDeliver.h"

namespace Platform {
class SettingsStore;
}

namespace Sandforge {

class LevelManager {
public:
    using PropertyDeliver = Sandforge::PropertyDeliver;

    /// Money a first run starts with.
    static constexpr int kStartMoney = 70;

    /// The tables a new record derives from until SetUpgradeTables gives others.
    static const std::vector<UpgradeRow>& StandardPlayerTable();
    static const std::vector<UpgradeRow>& StandardHelperTable();

    int level = 0;
    Platform::ObservableInt money{0};

    const PropertyDeliver& PlayerProperty() const { return playerProperty_; }
    const PropertyDeliver& WorkerProperty() const { return workerProperty_; }
    const PropertyDeliver& SellerProperty() const { return sellerProperty_; }
    /// The records the shop raises; call InitAllDelivers() after changing a level.
    PropertyDeliver& PlayerProperty() { return playerProperty_; }
    PropertyDeliver& WorkerProperty() { return workerProperty_; }
    PropertyDeliver& SellerProperty() { return sellerProperty_; }

    /// Where the level count is stored on the first site; other sites keep theirs apart.
    static constexpr const char* kLevelKey = "Level";

    /// Reads the eight keys (absent ones give their defaults), then derives the records.
    /// The level count is read from `levelKey`, the site's own.
    void Load(const Platform::SettingsStore& store, const std::string& levelKey = kLevelKey);
    /// Changes money by `amount`, saturating at 0 and at the top of an int's range.
    void AddMoney(int amount);
    /// Writes the eight keys; the caller groups the writes into one transaction.
    void Save(Platform::SettingsStore& store, const std::string& levelKey = kLevelKey) const;

    /// The rows the records derive from, lowest level first; an empty table keeps the one in use.
    void SetUpgradeTables(const std::vector<UpgradeRow>& player, const std::vector<UpgradeRow>& helper);

    void InitAllDelivers();
    void InitPlayer();
    void InitWorker();
    void InitSeller();

private:
    std::vector<UpgradeRow> playerTable_ = StandardPlayerTable();
    std::vector<UpgradeRow> helperTable_ = StandardHelperTable();
    PropertyDeliver playerProperty_;
    PropertyDeliver workerProperty_;
    PropertyDeliver sellerProperty_;
};

}  // namespace Sandforge
