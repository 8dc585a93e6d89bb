#pragma once
// The built-in player (--autoplay): it plays through the input a person has, feeding it
// between frames. It presses the main screen's start button, walks by the joystick to the
// nearest rock that still shows sand, stands facing it while the pickaxe fills the
// backpack, and waits there once the backpack is full. Whenever the money covers the next
// purchase it goes shopping first, then mines on.
/// Feeds input from an after-frame stream of the engine; it must outlive neither.

#include <vector>

#include <glm/vec3.hpp>

#include "Autoplay/JoystickHand.h"
#include "Autoplay/Shopper.h"
#include "Autoplay/Walker.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Subscription.h"

namespace Platform {
class Engine;
}

namespace Sandforge {
class Deliver;
class SandTable;
}  // namespace Sandforge

namespace Autoplay {

class AutoPlayer {
public:
    /// Game seconds after the start at which it presses the start button.
    static constexpr double kStartDelay = 0.5;
    /// The start button's object name in every level.
    static constexpr const char* kStartButton = "StartButton";
    /// How far from a rock's centre it stands to mine: inside the rock's volume, with the
    /// pickaxe's reach on the rock.
    static constexpr float kStandOff = 1.3f;

    explicit AutoPlayer(Platform::Engine& engine);
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;
    ~AutoPlayer();

private:
    enum class Activity { Starting, Mining, Waiting };

    void AfterFrame();
    void Mine(const Sandforge::Deliver& player);
    /// Faces the rock from where the character stands; true once it does.
    bool FaceRock(const Sandforge::Deliver& player, glm::vec3 rock);
    void ChooseRock(glm::vec3 from);
    static bool ShowsSand(const Sandforge::SandTable& rock);

    Platform::Engine& engine_;
    JoystickHand hand_;
    Walker walker_;
    Shopper shopper_;
    Activity activity_ = Activity::Starting;
    std::vector<Platform::Ref<Sandforge::SandTable>> rocks_;
    Platform::Ref<Sandforge::SandTable> rock_;
    glm::vec3 spot_{0.0f};
    bool atRock_ = false;
    Platform::Subscription frames_;
};

}  // namespace Autoplay
