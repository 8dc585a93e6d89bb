#pragma once
// The built-in player's shopping: it reads the prices the purchase and upgrade spots show
// and the money counter, walks into the spot of the next thing it can pay for and presses
// the popup's button, as a person does. Stations come first, cheapest first (a zone's
// spots show only once the zone is open, so this is the order that opens the zones);
// while no station is to be had, a factory level or carrier upgrade it can pay for that
// costs at most a third of the next station, the cheapest first (a worker's or seller's
// once one works on the site). An upgrade whose purchase raised its level and changed
// nothing it gives (the capacity, the speed, the factory's capacity) is not bought again.
/// Steers through the same hand and walker as the rest of the built-in player.

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Core/Ref.h"
#include "Sandforge/Core/Data/LevelManager.h"

namespace Platform {
class Engine;
class GameObject;
}  // namespace Platform

namespace Sandforge {
enum class DeliverType;
class BuildUpgrade;
class BuildView;
class Deliver;
class FactoryGlass;
class UpgradeFactory;
}  // namespace Sandforge

namespace Autoplay {

class JoystickHand;
class Walker;

class Shopper {
public:
    /// How long a walk to a spot may take before it is given up.
    static constexpr double kGiveUpSeconds = 25.0;
    /// How long it waits after a press for the purchase to show.
    static constexpr double kAfterPress = 0.3;
    /// An upgrade is bought before the next station only when this many of it cost no more.
    static constexpr int kUpgradeShare = 3;
    /// How long a spot it gave up on is left alone.
    static constexpr double kRetryAfter = 60.0;

    Shopper(Platform::Engine& engine, JoystickHand& hand, Walker& walker);

    /// One frame. True while it is on its way to a spot or buying there: the joystick is
    /// its own until it returns false.
    bool Step(const Sandforge::Deliver& player, int money);
    /// A new scene: the spots of the last one are forgotten and found again at the next step.
    void Forget();

private:
    /// What an upgrade gives, as a person reads it after buying.
    enum class Gain { None, FactoryCapacity, Capacity, Speed };

    /// Something a spot offers: where to stand, which popup opens and which button buys;
    /// for an upgrade, the factory or carrier record whose level it raises.
    struct Offer {
        const Platform::GameObject* spot = nullptr;
        const Platform::GameObject* popup = nullptr;
        const Platform::GameObject* button = nullptr;
        int price = 0;
        Gain gain = Gain::None;
        const Sandforge::FactoryGlass* factory = nullptr;
        const Sandforge::LevelManager::PropertyDeliver* record = nullptr;
    };

    void Gather();
    /// The next thing to buy with `money`, or an offer without a spot.
    Offer Choose(int money) const;
    /// The player, or a kind of carrier one of which works on the site.
    bool Hired(Sandforge::DeliverType kind) const;
    /// A spot on show that it has not just given up on.
    bool Open(const Platform::GameObject* spot) const;
    /// True once the press is done (or given up).
    bool Buy(const Sandforge::Deliver& player);
    /// Only the target's popup with this button is open, so the click reaches it alone.
    bool OnlyOpenPopup() const;
    /// The level an upgrade offer raises and what it gives at that level (0 for a station).
    static int LevelOf(const Offer& offer);
    static float GainOf(const Offer& offer);
    /// The purchase just made raised the level and left the gain as it was.
    bool GaveNothing() const;
    bool Futile(const Offer& offer) const;
    /// What futility is noted by: the carrier record and the gain, or the factory level's button.
    static std::pair<const void*, Gain> FutileKey(const Offer& offer);

    Platform::Engine& engine_;
    JoystickHand& hand_;
    Walker& walker_;
    bool gathered_ = false;
    std::vector<Platform::Ref<Sandforge::BuildView>> stations_;
    std::vector<Platform::Ref<Sandforge::UpgradeFactory>> factoryLevels_;
    std::vector<Platform::Ref<Sandforge::BuildUpgrade>> carriers_;
    std::vector<Platform::Ref<Sandforge::Deliver>> carriersAtWork_;
    std::vector<const Platform::GameObject*> popups_;
    /// Upgrades that gave nothing more the last time: a factory's level by its spot's button
    /// (each site has its own), a carrier's by its record (the same on every site).
    std::vector<std::pair<const void*, Gain>> futile_;
    Offer target_;
    const Platform::GameObject* givenUp_ = nullptr;
    double givenUpAt_ = 0.0;
    double since_ = 0.0;
    double pressedAt_ = -1.0;
    int levelBefore_ = 0;
    float gainBefore_ = 0.0f;
};

}  // namespace Autoplay
