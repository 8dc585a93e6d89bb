/*
 * Takes each purchase down one path: refuse it, or take the money, apply the change, store
 * everything in one batch and log it. Carrier upgrades then also refresh the records and the
 * player and announce BUY_PROPERTY. The public methods return true only when the purchase went
 * through, and callers show their feedback on that.
 */
#include "Sandforge/Build/Shop.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/SettingsStore.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/PurchaseLog.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Factories/FactoryGlass.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

Shop::Shop(Platform::World& world) : world_(&world) { Init(); }

void Shop::Init() { _data = DataController(*world_).GetData(); }

bool Shop::Buy(int price) {
    // Without data nothing is sold, so the code after a successful Buy can use _data untested.
    if (_data == nullptr) return false;
    // Exact money is enough: 100 coins buy at price 100 and leave 0, while 99 are refused and the
    // refusal is counted.
    if (_data->Level().money.Value() < price) {
        Platform::Log::Info("Need more coins!");
        _data->Purchases().AddRefusal();
        return false;
    }
    DecCoins(price);
    Platform::Log::Info("Successfully!");
    return true;
}

void Shop::DecCoins(int value) {
    Platform::ObservableInt& money = _data->Level().money;
    money = money.Value() - value;
}

bool Shop::BuyTable(Table& table) {
    const int price = table.Price();
    if (!Buy(price)) return false;
    _data->Level().level += 1;
    // The flag is set inside Commit's batch, so it is stored with the money and the level count.
    // Commit runs the function before it returns, so capturing the table by reference is enough.
    Commit(table.gameObject().Name(), price, PurchaseLog::What::Station, [&table] { table.SetIsOpen(true); });
    return true;
}

bool Shop::BuyFactory(Table& factory) { return BuyTable(factory); }

bool Shop::UpdateFactory(FactoryTable& table) {
    FactoryGlass* factory = table.Factory();
    if (factory == nullptr || factory->AtTopLevel()) return false;
    // Read before the level rises, because UpdateFactory derives the factory's values again and
    // the log needs the price that was paid.
    const int price = factory->Price();
    if (!Buy(price)) return false;
    factory->level += 1;
    factory->UpdateFactory();
    Commit(table.gameObject().Name() + " level " + std::to_string(factory->level), price,
           PurchaseLog::What::FactoryLevel, [factory] { factory->SaveFactory(); });
    return true;
}

bool Shop::BuySpeed(LevelManager::PropertyDeliver& property) {
    if (property.speedAtTop) return false;
    const int price = property.speedPrice;
    if (!Buy(price)) return false;
    property.levelSpeed += 1;
    // The log names the level reached: a worker record going from 2 to 3 gives "WorkerLevelSpeed
    // 3".
    Commit(std::string(KindOf(property)) + "LevelSpeed " + std::to_string(property.levelSpeed), price,
           PurchaseLog::What::Upgrade, {});
    SendMessageAndUpdateProperty();
    return true;
}

bool Shop::BuyCount(LevelManager::PropertyDeliver& property) {
    if (property.holdCountAtTop) return false;
    const int price = property.holdCountPrice;
    if (!Buy(price)) return false;
    property.levelCount += 1;
    Commit(std::string(KindOf(property)) + "LevelCount " + std::to_string(property.levelCount), price,
           PurchaseLog::What::Upgrade, {});
    SendMessageAndUpdateProperty();
    return true;
}

void Shop::SendMessageAndUpdateProperty() {
    // The records are derived from the new levels first, then the player takes them over, and the
    // message goes last so that listeners find the new values.
    _data->Level().InitAllDelivers();
    if (Deliver* player = _data->Player()) player->UpdateProperty();
    world_->Bus().Publish(MessageService(nullptr, StateGame::BUY_PROPERTY));
}

void Shop::Commit(std::string name, int price, PurchaseLog::What what, const std::function<void()>& writeOwn) {
    Platform::SettingsStore& store = world_->Settings();
    store.BeginBatch();
    if (writeOwn) writeOwn();
    _data->Save();  // its own batch nests inside this one
    store.CommitBatch();
    _data->Purchases().Add(std::move(name), price, world_->GetTime().TimeSinceStart(), what);
}

// Compares addresses, not contents, so `property` must be the level's own record; a copy would be
// named "Player".
const char* Shop::KindOf(const LevelManager::PropertyDeliver& property) const {
    const LevelManager& level = _data->Level();
    if (&property == &level.WorkerProperty()) return "Worker";
    if (&property == &level.SellerProperty()) return "Seller";
    return "Player";
}

}  // namespace Sandforge
