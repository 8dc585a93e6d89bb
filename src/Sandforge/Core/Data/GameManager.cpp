/*
 * Starts a level and then drives it through messages and timers. Awake obtains the shared state,
 * loads the progress, opens the zones already paid for and only then subscribes; OnMessage passes
 * each message on to the matching step. A purchase runs through CheckOpenTables, which calls
 * OpenNextLevel for each zone now complete, and ends with a rebuild of the navigation surfaces.
 * The various occasions for saving meet in SaveProgress. Without the shared state _data stays
 * null, so SaveProgress and OnMessage test it before use.
 */
#include "Sandforge/Core/Data/GameManager.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/FollowCamera.h"
#include "Platform/Navigation/NavMeshSurface.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/Data/OfflineIncome.h"
#include "Sandforge/Core/Data/SceneController.h"
#include "Sandforge/Core/Data/SiteProgress.h"
#include "Sandforge/Core/Data/TaskManager.h"
#include "Sandforge/Core/Data/Timeline.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Delivers/DeliverCourierAI.h"
#include "Sandforge/Sound/SoundNames.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

void GameManager::ObjectsInLevel::Describe(Platform::TypeBuilder<ObjectsInLevel>& b) {
    // A zone the scene already marks as open is skipped by CheckOpenTables: its forOpen objects
    // are not switched on from there, yet ZonesOpen counts it.
    b.Field("isAllOpen", &ObjectsInLevel::isAllOpen);
    b.Field("tables", &ObjectsInLevel::tables);
    b.Field("forOpen", &ObjectsInLevel::forOpen);
}

void GameManager::Describe(Platform::TypeBuilder<GameManager>& b) {
    b.Field("_navMeshes", &GameManager::_navMeshes);
    b.Field("_courier", &GameManager::_courier);
    b.Field("_delivers", &GameManager::_delivers);
    // The lower bound keeps the interval of the courier's repeat above zero.
    b.Field("_delayForTask", &GameManager::_delayForTask).Range(0.1, 1000000.0);
    b.Field("_levels", &GameManager::_levels);
    b.Field("_camera", &GameManager::_camera);
    // Beyond a hundred one frame would step minutes of play (and the physics its steps by the billion).
    b.Field("_timeScale", &GameManager::_timeScale).Range(0.0, 100.0);
    b.Field("_saveKey", &GameManager::_saveKey);
    b.Value("ZonesOpen", [](const GameManager& g) { return g.ZonesOpen(); });
}

void GameManager::Awake() {
    Platform::World& world = GetWorld();
    world.GetTime().SetTimeScale(_timeScale);
    _data = DataController(GetWorld()).GetData();
    if (_data == nullptr) {
        Platform::Log::Error("GameManager: the shared state \"" + std::string(DataController::kDefaultPath) +
                             "\" is missing; the level does not start");
        // Nothing below is subscribed then: no messages, no courier orders, no navigation rebuild.
        // A later SaveProgress finds _data null and does nothing.
        return;
    }
    // The site's key first: its progress is read under it.
    _data->Site().SetKey(_saveKey);
    _data->Load();
    zoneSound_ = world.GetAudio().Find(SoundNames::kZone);

    Platform::FollowCamera* camera = _camera.Get();
    Deliver* player = _data->Player();
    if (camera != nullptr && player != nullptr) {
        camera->SetTarget(&player->transform());
        camera->SetLookAt(&player->transform());
    }

    // Called directly and not through BUY_BUILDING, so zones that a saved game opens here make no
    // sound. It comes after Load, because OpenNextLevel notes each zone in the shared timeline.
    CheckOpenTables();

    Lifetime().Add(world.Bus().Subscribe<MessageService>([this](const MessageService& m) { OnMessage(m); }));
    Lifetime().Add(world.Ticker().Repeat(_delayForTask, *this, [this] { SetRandomTask(); }));
    Lifetime().Add(world.Ticker().Timer(1.0, [this] { RebakeNavMesh(); }));
    // A shipped game has no cheat key, and on desktops A also steers the player.
    if (world.DeveloperMode()) {
        Platform::Input& input = world.GetInput();
        Lifetime().Add(world.Ticker().EveryFrame([this, &input] {
            if (input.KeyWentDown(Platform::Key::A)) {
                // Goes to the LevelManager and not through Data::AddMoney, so the gift raises the
                // balance without counting as earned by the run or the site.
                _data->Level().AddMoney(kDeveloperMoney);
            }
        }));
    }
}

void GameManager::OnEnable() {
    // Killing the game loses at most the play since the last of these saves. A repeat ends
    // when its owner is disabled, so each enabling starts the next one.
    autosave_ = GetWorld().Ticker().Repeat(kAutosaveSeconds, *this, [this] {
        // Sampled before the save, so that the time-away values written next can take the newest
        // earnings into account.
        if (_data != nullptr) _data->SampleIncome(GetWorld().GetTime().TimeSinceStart());
        SaveProgress();
    });
}

void GameManager::OnDisable() { autosave_.Dispose(); }

void GameManager::OnMessage(const MessageService& message) {
    if (_data == nullptr) return;
    switch (message.ID()) {
        case StateGame::START_GAME:
            _data->Site().Begin(GetWorld().GetTime().TimeSinceStart());
            // Who has been hired shows once the stations have started.
            _data->Offline().Offer(_data->Task().HasHelpers());
            break;
        case StateGame::NEXT_SITE: MoveToNextSite(); break;
        case StateGame::COLLECT_OFFLINE: _data->CollectOffline(); break;
        case StateGame::BUY_BUILDING: {
            // Comparing the counts before and after plays the sound once, however many zones a
            // single purchase opens, and not at all when it opens none.
            const int open = ZonesOpen();
            CheckOpenTables();
            if (ZonesOpen() > open) GetWorld().GetAudio().Play(zoneSound_);
            // Follows the opening of the zones, so that the objects just switched on are there
            // when the surfaces are rebuilt.
            RebakeNavMesh();
            break;
        }
        case StateGame::BUY_PROPERTY: UpdateDelivers(); break;
        case StateGame::ROCK_IS_EMPTY: RebakeNavMesh(); break;
        default: break;
    }
}

void GameManager::OnApplicationQuit() { SaveProgress(); }

// Also when the next site replaces this one: what was earned since the last save goes with it.
void GameManager::OnDestroy() { SaveProgress(); }

void GameManager::OnApplicationPause(bool paused) {
    // A phone may never come back from the background: save on the way out.
    if (paused) SaveProgress();
}

void GameManager::SaveProgress() {
    if (_data != nullptr) _data->Save();
}

void GameManager::MoveToNextSite() {
    Platform::World& world = GetWorld();
    // On the last site the request has no effect: nothing is stored and the level stays.
    if (!SceneController::HasNext(world.Scenes())) return;
    Platform::SettingsStore& store = world.Settings();
    // The new index and the progress are committed together, so a stop in between cannot leave the
    // next site current with the older progress. From index 0 the stored value becomes 1, while
    // Save still writes under the key of the site being left. The scene changes only after the
    // commit.
    store.BeginBatch();
    store.SetInt(kSiteKey, world.Scenes().ActiveIndex() + 1);
    _data->Save();
    store.CommitBatch();
    _data->Scene().Next();
}

// Zones are examined independently, so a later one can open before an earlier one, and one call
// may open several.
void GameManager::CheckOpenTables() {
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        ObjectsInLevel& zone = _levels[i];
        if (zone.isAllOpen) continue;
        std::size_t bought = 0;
        for (const Platform::Ref<Table>& table : zone.tables) {
            // An empty reference counts as not bought, so a zone that lists one stays closed.
            if (table && table->IsOpen()) ++bought;
        }
        // With two of three stations bought the zone waits; a zone without stations opens at the
        // first check, as 0 equals 0.
        if (bought == zone.tables.size()) {
            zone.isAllOpen = true;
            OpenNextLevel(static_cast<int>(i));
        }
    }
}

// `index` must name an existing zone; it is not checked. The zone's flag is set by CheckOpenTables
// and not here, so after a direct call ZonesOpen does not count the zone, and a later check may
// open it again.
void GameManager::OpenNextLevel(int index) {
    if (_data != nullptr) _data->Events().AddZone(GetWorld().GetTime().TimeSinceStart(), index);
    for (const Platform::Ref<Platform::GameObject>& object : _levels[static_cast<std::size_t>(index)].forOpen) {
        if (object) object->SetActive(true);
    }
}

void GameManager::RebakeNavMesh() {
    for (const Platform::Ref<Platform::NavMeshSurface>& surface : _navMeshes) {
        if (surface) surface->Rebuild();
    }
}

void GameManager::UpdateDelivers() {
    for (const Platform::Ref<Deliver>& deliver : _delivers) {
        if (deliver && deliver->gameObject().ActiveSelf()) deliver->UpdateProperty();
    }
}

std::optional<GameManager::CourierOrder> GameManager::DrawOrder(Platform::Random& random, int level) {
    // The upper end is excluded, hence 2 to 5. The count is drawn before the type, even if no
    // order follows; swapping the two draws would change the orders that a given random sequence
    // produces.
    const int count = random.Range(2, 6);
    int type = DrawProductNumber(random, level);
    if (type > static_cast<int>(ProductType::TiaraRuby)) type = static_cast<int>(ProductType::TiaraRuby);
    if (type == 3) return std::nullopt;
    return CourierOrder{count, static_cast<ProductType>(type)};
}

void GameManager::SetRandomTask() {
    // Draws at level 0 when there is no shared state. The draw happens even without a courier, and
    // one that yields no order leaves the courier's task untouched.
    const std::optional<CourierOrder> order = DrawOrder(GetWorld().GetRandom(),
                                                        _data != nullptr ? _data->Level().level : 0);
    DeliverCourierAI* courier = _courier.Get();
    if (order && courier != nullptr) courier->SetTask(order->count, order->type);
}

int GameManager::ZonesOpen() const {
    int open = 0;
    for (const ObjectsInLevel& zone : _levels) open += zone.isAllOpen ? 1 : 0;
    return open;
}

}  // namespace Sandforge
