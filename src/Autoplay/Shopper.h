#pragma once
// The built-in player's shopping: it reads the prices the purchase and upgrade spots show
// and the money counter, walks into the spot of the next thing it can pay for and presses
// the popup's button, as a person does. Stations come first, cheapest first (a zone's
// spots show only once the zone is open, so this is the order that opens the zones);
// while no station is to be had, a factory level or carrier upgrade it can pay for that
// costs at most a third of the next station, the cheapest first (a worker's or seller's
// once one works on the site). An upgrade whose price label reads "MAX" is not bought.
/// Steers through the same hand and walker as the rest of the built-in player.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Core/Ref.h"

namespace Platform {
class Engine;
class GameObject;
}  // namespace Platform

namespace Sandforge {
enum class DeliverType;
class BuildUpgrade;
class BuildView;
class Deliver;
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
    /// Something a spot offers: where to stand, which popup opens and which button buys.
    struct Offer {
        const Platform::GameObject* spot = nullptr;
        const Platform::GameObject* popup = nullptr;
        const Platform::GameObject* button = nullptr;
        int price = 0;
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

    Platform::Engine& engine_;
    JoystickHand& hand_;
    Walker& walker_;
    bool gathered_ = false;
    std::vector<Platform::Ref<Sandforge::BuildView>> stations_;
    std::vector<Platform::Ref<Sandforge::UpgradeFactory>> factoryLevels_;
    std::vector<Platform::Ref<Sandforge::BuildUpgrade>> carriers_;
    std::vector<Platform::Ref<Sandforge::Deliver>> carriersAtWork_;
    std::vector<const Platform::GameObject*> popups_;
    Offer target_;
    const Platform::GameObject* givenUp_ = nullptr;
    double givenUpAt_ = 0.0;
    double since_ = 0.0;
    double pressedAt_ = -1.0;
};

}  // namespace Autoplay
