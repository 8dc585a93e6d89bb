#include "GameReport.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Delivers/Deliver.h"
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
}
