#pragma once
// The entry point of a level scene: before any other component starts, it sets the game
// speed, loads the shared state and the saved progress (which creates the player), points
// the follow camera at the player and opens every zone whose stations are all bought.
/// Then it reacts to purchases, exhausted rocks and the developer key, hands the courier a
/// random order on a timer, and saves the progress at quit, when the app goes to the
/// background, when the level closes and every few seconds of play. At the start button it
/// makes the time-away offer; it takes the offer when the welcome panel asks, and moves on
/// to the next site when the win screen asks.
/// Must be the first object of the level, so that it wakes before everything else.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Audio/SoundId.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Pool/ProductType.h"

namespace Platform {
class FollowCamera;
class GameObject;
class NavMeshSurface;
class Random;
}  // namespace Platform

namespace Sandforge {

class Data;
class Deliver;
class DeliverCourierAI;
class MessageService;
class Table;

class GameManager final : public Platform::Component {
public:
    /// One zone of the level: the stations that must all be bought before it opens, and
    /// the objects switched on when it does.
    struct ObjectsInLevel {
        /// Set when the zone opened in this run; an open zone is not examined again.
        bool isAllOpen = false;
        std::vector<Platform::Ref<Table>> tables;
        std::vector<Platform::Ref<Platform::GameObject>> forOpen;

        static void Describe(Platform::TypeBuilder<ObjectsInLevel>& b);
    };

    /// Seconds of play between two saves of the progress.
    static constexpr double kAutosaveSeconds = 10.0;
    /// The developer key's gift.
    static constexpr int kDeveloperMoney = 500;
    /// Which site of the game's scene list is current (its index), over runs.
    static constexpr const char* kSiteKey = "Site";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    /// Opens every zone not yet open whose stations are all bought.
    void CheckOpenTables();
    /// Switches on every object of the zone's `forOpen`, in order.
    void OpenNextLevel(int index);
    /// Rebuilds every navigation surface, in order.
    void RebakeNavMesh();
    /// Makes every carrier of `_delivers` whose own object is active re-read its upgrades.
    void UpdateDelivers();
    /// Draws a random order and hands it to the courier.
    void SetRandomTask();

    /// A courier order: how many items of which product.
    struct CourierOrder {
        int count = 0;
        ProductType type = ProductType::Emerald;
    };
    /// The order drawn at progress level `level`: 2 to 5 items of a type drawn as buyers'
    /// wishes are (DrawProductNumber), a type above TiaraRuby counting as TiaraRuby. A draw
    /// of 3, which names no product, places no order.
    static std::optional<CourierOrder> DrawOrder(Platform::Random& random, int level);

    int ZoneCount() const { return static_cast<int>(_levels.size()); }
    int ZonesOpen() const;

    static void Describe(Platform::TypeBuilder<GameManager>& b);

private:
    void OnMessage(const MessageService& message);
    void SaveProgress();
    /// Stores the next site as current, with the progress, and loads it.
    void MoveToNextSite();

    std::vector<Platform::Ref<Platform::NavMeshSurface>> _navMeshes;
    Platform::Ref<DeliverCourierAI> _courier;
    std::vector<Platform::Ref<Deliver>> _delivers;
    /// Seconds between two courier orders; must be positive.
    double _delayForTask = 60.0;
    std::vector<ObjectsInLevel> _levels;
    Platform::Ref<Platform::FollowCamera> _camera;
    float _timeScale = 1.0f;
    /// The key the site's own saved values go under; empty on the first site, whose saves
    /// keep their bare names. Every site of the game needs a key of its own.
    std::string _saveKey;
    Data* _data = nullptr;
    /// Saves every kAutosaveSeconds of play while the component is enabled.
    Platform::Subscription autosave_;
    /// Played when a purchase opens a zone (not when a saved game opens them at the start).
    Platform::SoundId zoneSound_ = Platform::kNoSound;
};

}  // namespace Sandforge
