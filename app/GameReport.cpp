#include "GameReport.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Scene/EnumInfo.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Delivers/BuyerAI.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Factories/FactoryGlass.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Stack/BuyTable.h"
#include "Sandforge/Stack/SandTable.h"
#include "Sandforge/Stack/Stackable.h"

namespace {

nlohmann::json UpgradeJson(const Sandforge::LevelManager::PropertyDeliver& property) {
    return {{"levelSpeed", property.levelSpeed},
            {"levelCount", property.levelCount},
            {"holdCount", property.holdCount},
            {"speed", property.speed},
            {"speedPrice", property.speedPrice},
            {"holdCountPrice", property.holdCountPrice}};
}

int CountOf(const Sandforge::Stackable* stack) { return stack != nullptr ? stack->CurrentCountStack.Value() : 0; }
int MaxOf(const Sandforge::Stackable* stack) { return stack != nullptr ? stack->MaxCountStack.Value() : 0; }

nlohmann::json PlayerJson(const Sandforge::Deliver& player) {
    const glm::vec3 position = player.transform().Position();
    return {{"position", {position.x, position.y, position.z}},
            {"hands", CountOf(player.HandStack())},
            {"backpack", CountOf(player.BackpackStack())},
            {"handsMax", MaxOf(player.HandStack())},
            {"backpackMax", MaxOf(player.BackpackStack())}};
}

const Sandforge::GameManager* FindGameManager(const Platform::Scene& scene) {
    const Sandforge::GameManager* found = nullptr;
    scene.ForEach([&found](Platform::GameObject& object) {
        if (found == nullptr) found = object.GetComponent<Sandforge::GameManager>();
    });
    return found;
}

nlohmann::json FactoryJson(const Sandforge::FactoryTable& table) {
    nlohmann::json entry = {{"name", table.gameObject().Name()}, {"input", table.Count()}};
    if (const Sandforge::Table* exit = table.ExitTable()) entry["exit"] = exit->Count();
    if (const Sandforge::FactoryGlass* factory = table.Factory()) {
        const std::string* product = EnumInfoOf(factory->productType).NameOf(static_cast<int>(factory->productType));
        entry["product"] = product != nullptr ? *product : std::to_string(static_cast<int>(factory->productType));
        entry["level"] = factory->level;
        entry["interval"] = factory->CreateSpeed();
        entry["inputMax"] = factory->MaxCountSand.Value();
        entry["exitMax"] = factory->MaxCountProduct.Value();
    }
    return entry;
}

/// What the stations and buyers did in this run: products made and sold, cash collected.
void AddTradeReport(nlohmann::json& report, const Platform::Scene& scene) {
    int itemsMade = 0;
    int itemsSold = 0;
    int moneyEarned = 0;
    int buyersServed = 0;
    nlohmann::json factories = nlohmann::json::array();
    scene.ForEach([&](Platform::GameObject& object) {
        if (const auto* factory = object.GetComponent<Sandforge::FactoryTable>()) {
            itemsMade += factory->ItemsMade();
            factories.push_back(FactoryJson(*factory));
        }
        if (const auto* desk = object.GetComponent<Sandforge::BuyTable>()) {
            moneyEarned += desk->MoneyEarned();
            buyersServed += desk->Payments();
        }
        if (const auto* buyer = object.GetComponent<Sandforge::BuyerAI>()) itemsSold += buyer->ItemsTaken();
    });
    report["itemsMade"] = itemsMade;
    report["itemsSold"] = itemsSold;
    report["moneyEarned"] = moneyEarned;
    report["buyersServed"] = buyersServed;
    report["factories"] = std::move(factories);
}

/// What the rocks gave: units handed out and how often a rock ran empty.
void AddQuarryReport(nlohmann::json& report, const Platform::Scene& scene) {
    int sandMined = 0;
    int rocksEmptied = 0;
    scene.ForEach([&](Platform::GameObject& object) {
        if (const auto* rock = object.GetComponent<Sandforge::SandTable>()) {
            sandMined += rock->UnitsMined();
            rocksEmptied += rock->TimesEmptied();
        }
    });
    report["sandMined"] = sandMined;
    report["rocksEmptied"] = rocksEmptied;
}

}  // namespace

void AddGameReport(nlohmann::json& report, Platform::Engine& engine) {
    if (const Sandforge::Data* data = Sandforge::DataController().GetData()) {
        const Sandforge::LevelManager& level = data->Level();
        report["money"] = level.money.Value();
        report["level"] = level.level;
        if (const Sandforge::Deliver* player = data->Player()) report["player"] = PlayerJson(*player);
        report["upgrades"] = {{"player", UpgradeJson(level.PlayerProperty())},
                              {"worker", UpgradeJson(level.WorkerProperty())},
                              {"seller", UpgradeJson(level.SellerProperty())}};
    }
    if (const Sandforge::GameManager* game = FindGameManager(engine.ActiveScene())) {
        report["zonesOpen"] = game->ZonesOpen();
        report["zonesTotal"] = game->ZoneCount();
        report["stationsBought"] = game->StationsBought();
    }
    AddQuarryReport(report, engine.ActiveScene());
    AddTradeReport(report, engine.ActiveScene());
}
