#pragma once
// The built-in player (--autoplay): it plays through the input a person has, feeding it
// between frames. It presses the main screen's start button, then plays the loop, choosing
// its next errand by what the piles show: it mines at the nearest rock that still shows
// sand until the backpack is full, gives the sand to the factory that has made the least,
// takes products from the fullest factory exit or crafting output that something on show
// still wants, lays them on a crafting input that takes them (before a sell table) or on
// their sell table, and stands at the cash desk while cash lies there. While the tutorial's
// arrow shows, the errand at the place it points at comes first when it can be done; while
// the courier's bubble asks for products the hands hold, they go to the courier's table
// before any sell table. Whenever the money covers the next purchase it goes shopping
// first. Every walk is by the joystick along the navigation path; a walk that comes no
// closer to where its errand leads for a few seconds gives that station or rock up for a
// while: it walks a few metres clear and chooses again. It presses "Collect" on the welcome
// panel and "Next site" on the win screen once it has seen them a moment, and on the next
// site starts afresh.
/// Feeds input from an after-frame stream of the engine; it must outlive neither.

#include <vector>

#include <glm/vec3.hpp>

#include "Autoplay/JoystickHand.h"
#include "Autoplay/Shopper.h"
#include "Autoplay/Walker.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Subscription.h"
#include "Sandforge/Pool/ProductType.h"

namespace Platform {
class Engine;
class GameObject;
class Scene;
}  // namespace Platform

namespace Sandforge {
class BuyTable;
class DeliverCourierAI;
class TutorTask;
class Crafter;
class Data;
class Deliver;
class FactoryTable;
class SandTable;
class Stackable;
class Table;
}  // namespace Sandforge

namespace Autoplay {

class AutoPlayer {
public:
    /// Game seconds after the start at which it presses the start button.
    static constexpr double kStartDelay = 0.5;
    /// The start button's object name in every level.
    static constexpr const char* kStartButton = "StartButton";
    /// The welcome panel's and the win screen's buttons, by their object names; "Keep
    /// playing" is pressed only where the win screen offers no next site.
    static constexpr const char* kCollectButton = "CollectButton";
    static constexpr const char* kNextSiteButton = "NextSiteButton";
    static constexpr const char* kKeepPlayingButton = "KeepPlayingButton";
    /// How long a panel shows before it presses its button, as a person reads it first.
    static constexpr double kReadSeconds = 1.0;
    /// How far from a rock's centre it stands to mine: inside the rock's volume, with the
    /// pickaxe's reach on the rock.
    static constexpr float kStandOff = 1.3f;
    /// How far from the cash desk's centre it stands, on the side away from the buyers.
    static constexpr float kDeskStandOff = 1.05f;
    /// Standing spots tried round a rock.
    static constexpr int kSpotsRound = 8;

    explicit AutoPlayer(Platform::Engine& engine);
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;
    ~AutoPlayer();

private:
    enum class Activity { Starting, Mining, Feeding, Collecting, Selling, Delivering, Cashing, Waiting, Freeing };

    /// Where products come from: a factory's exit or a crafting station's output, with
    /// what makes them.
    struct Source {
        Platform::Ref<Sandforge::Table> table;
        Platform::Ref<Sandforge::FactoryTable> factory;
        Platform::Ref<Sandforge::Crafter> crafter;
    };
    /// What to do next, and at which station (none for mining, cashing and waiting).
    struct Errand {
        Activity activity = Activity::Waiting;
        const Sandforge::Table* station = nullptr;
        int source = -1;
    };

    void AfterFrame();
    /// A new scene (the next site): forgets everything found in the one before.
    void StartScene();
    /// Presses the welcome panel's or the win screen's button once it has shown a moment;
    /// true while such a panel is on show.
    bool PressPanelButton();
    /// Which panel button goes first when more than one shows: lowest first.
    static int Rank(const Platform::GameObject& button);
    /// The next errand, by what the piles show.
    Errand Choose(const Sandforge::Deliver& player) const;
    /// The errand at the place the tutorial's arrow points at, when that errand can be done
    /// now; a waiting errand when the arrow is hidden or points elsewhere.
    Errand FollowArrow(const Sandforge::Deliver& player) const;
    /// The courier's station while its order bubble shows a product that `hands` hold and
    /// the station has room; or null.
    const Sandforge::Table* OpenOrderFor(Sandforge::Stackable* hands) const;
    /// The courier's bubble shows an order for products of the type, with room left.
    bool Ordered(Sandforge::ProductType type) const;
    void Begin(const Errand& errand);
    /// One frame of the current errand; false once it is done.
    bool Do(const Sandforge::Deliver& player);
    /// One frame of mining; false once the backpack is full or no rock shows sand.
    bool Mine(const Sandforge::Deliver& player);
    /// Walks to `spot` at `station` and stands there while `stay` holds; false once it no
    /// longer does. `served` is the count that changes as the station serves it; while
    /// something is `owed` and it does not change, it steps out and comes in again.
    bool StandAt(const Sandforge::Deliver& player, const Sandforge::Table& station, glm::vec3 spot, bool stay,
                 int served, bool owed);
    /// Where the errand's walk leads and whether it is under way (false once it stands there).
    bool Heading(glm::vec3& goal) const;
    /// True once the walk of the errand has come no closer to its goal for kNoProgressFor.
    bool Stuck(const Sandforge::Deliver& player);
    /// Gives up the errand's station or rock for a while and walks clear of where it got stuck.
    void GetFree(const Sandforge::Deliver& player);
    /// A spot a few metres off that the path reaches, as far from `away` as can be.
    glm::vec3 FreeSpot(glm::vec3 at, glm::vec3 away);
    /// The station or rock was given up a short while ago.
    bool Avoided(const Sandforge::Table* table) const;
    /// A rock to mine: it shows sand and is not given up.
    bool Minable(const Sandforge::SandTable& rock) const;
    /// A walk starts from `at`: the stall watch starts afresh.
    void StartWalk(glm::vec3 at);
    /// True once the character has stood still for a moment while walking.
    bool Stalled(glm::vec3 at);
    /// Faces the rock from where the character stands; true once it does.
    bool FaceRock(const Sandforge::Deliver& player, glm::vec3 rock);
    void ChooseRock(glm::vec3 from);
    /// Where to stand to mine the rock at `centre`, coming from `from`.
    glm::vec3 MiningSpot(glm::vec3 from, glm::vec3 centre);
    bool AnyRockShowsSand() const;
    /// The factory on show with room for sand whose exit holds the fewest products, or null.
    const Sandforge::FactoryTable* FactoryToFeed() const;
    /// A station on show with room for a product `hands` hold: a crafting input before a
    /// sell table; or null.
    const Sandforge::Table* SinkFor(Sandforge::Stackable* hands) const;
    /// Some station on show has room for products of the type.
    bool Wanted(Sandforge::ProductType type) const;
    /// Products are being made for the source: its factory is at work, or its crafter crafts.
    bool Coming(const Source& source) const;
    /// The stations of the first loop, found once in the scene.
    void FindStations();
    glm::vec3 DeskSpot() const;
    static bool ShowsSand(const Sandforge::SandTable& rock);

    Platform::Engine& engine_;
    /// The scene played and the game time it started at.
    const Platform::Scene* scene_ = nullptr;
    double sceneStart_ = 0.0;
    JoystickHand hand_;
    Walker walker_;
    Shopper shopper_;
    Activity activity_ = Activity::Starting;
    Sandforge::Data* data_ = nullptr;
    std::vector<Platform::Ref<Sandforge::FactoryTable>> factories_;
    std::vector<Source> sources_;
    /// Where products go: the crafting inputs, then the sell tables.
    std::vector<Platform::Ref<Sandforge::Table>> sinks_;
    /// The station of the current errand.
    Platform::Ref<Sandforge::Table> station_;
    int source_ = -1;
    Platform::Ref<Sandforge::BuyTable> desk_;
    Platform::Ref<Sandforge::DeliverCourierAI> courier_;
    Platform::Ref<Sandforge::TutorTask> tutor_;
    /// The panels' buttons, and since when one of them shows.
    std::vector<Platform::Ref<Platform::GameObject>> panelButtons_;
    double panelSince_ = -1.0;
    std::vector<Platform::Ref<Sandforge::SandTable>> rocks_;
    Platform::Ref<Sandforge::SandTable> rock_;
    /// A rock that did not serve it on this errand.
    Platform::Ref<Sandforge::SandTable> shunned_;
    glm::vec3 spot_{0.0f};
    bool atRock_ = false;
    bool atSpot_ = false;
    bool shopping_ = false;
    bool steppingOut_ = false;
    glm::vec3 stepOut_{0.0f};
    int servedSeen_ = 0;
    double servedAt_ = 0.0;
    glm::vec3 stallFrom_{0.0f};
    double stallSince_ = 0.0;
    int sandSeen_ = 0;
    double lastSand_ = 0.0;
    // The errand's walk: its goal, the closest it has come to it and when it last came closer.
    glm::vec3 goal_{0.0f};
    float closest_ = 0.0f;
    double progressAt_ = 0.0;
    // What it could not get to, left alone until avoidUntil_; and the walk clear of it.
    Platform::Ref<Sandforge::Table> avoided_;
    double avoidUntil_ = 0.0;
    glm::vec3 errandFrom_{0.0f};
    glm::vec3 freeSpot_{0.0f};
    double freeingSince_ = 0.0;
    Platform::Subscription frames_;
};

}  // namespace Autoplay
