#pragma once
// The one place where money is tested and spent: stations, factories, factory levels and
// carrier upgrades. A successful purchase applies its consequences and stores them, with
// the money and the level count, in one transaction of the settings store, so a game
// killed right after a purchase keeps both the purchase and its price, or neither.
/// A plain object made wherever a purchase is made, for the world the purchase happens in;
/// it holds only that world and its shared state. It sits
/// with the spots, above Factories, because a factory level stores the factory's values.

#include <functional>
#include <string>

#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/Data/PurchaseLog.h"

namespace Platform {
class World;
}  // namespace Platform

namespace Sandforge {

class Data;
class FactoryTable;
class Table;

class Shop {
public:
    explicit Shop(Platform::World& world);

    /// Pays the station's price; then the level count rises and the purchase flag is set.
    bool BuyTable(Table& table);
    /// The same as BuyTable, for a factory station.
    bool BuyFactory(Table& factory);
    /// Pays the factory's next level; then the level rises and its values are derived
    /// again. The factory's stored values go with the purchase. Nothing is sold at the top level.
    bool UpdateFactory(FactoryTable& table);
    /// Pays the next speed upgrade of the record; then the records and the player refresh.
    /// Nothing is sold at the top of the table.
    bool BuySpeed(LevelManager::PropertyDeliver& property);
    /// Pays the next capacity upgrade of the record, as BuySpeed does.
    bool BuyCount(LevelManager::PropertyDeliver& property);

private:
    void Init();
    /// Spends `price` when the money covers it; logs the outcome.
    bool Buy(int price);
    void DecCoins(int value);
    void SendMessageAndUpdateProperty();
    /// Stores what `writeOwn` writes together with the progress, and logs the purchase.
    void Commit(std::string name, int price, PurchaseLog::What what, const std::function<void()>& writeOwn);
    /// "Player", "Worker" or "Seller": whose record `property` is.
    const char* KindOf(const LevelManager::PropertyDeliver& property) const;

    Platform::World* world_;
    Data* _data = nullptr;
};

}  // namespace Sandforge
