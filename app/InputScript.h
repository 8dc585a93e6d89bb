#pragma once
// A script of timed input events played into a run, so that a scenario replays without a
// person (--input FILE; tests use the same scripts). One event per line, `#` starts a
// comment, times in seconds from the start of the run, pixels from the bottom-left corner:
//     0.5  click         StartButton
//     1.0  key-down      A
//     1.1  key-up        A
//     2.0  pointer-down  270 700
//     2.5  pointer-move  270 500
//     4.0  pointer-up
/// Events are fed between frames, once the run's clock has reached them, and take effect on
/// the next frame. The clock is the unscaled one, which goes on while the game is paused,
/// so a script can press Resume.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Core/Subscription.h"
#include "Platform/Input/Key.h"

namespace Platform {
class Engine;
class Input;
}  // namespace Platform

class InputScript {
public:
    enum class Kind { Click, KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };

    /// The largest script Load reads, and the farthest a pointer event may point.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    static constexpr double kMaxPixels = 1'000'000.0;

    struct Event {
        double time = 0.0;
        Kind kind = Kind::Click;
        std::string button;
        Platform::Key key = Platform::Key::A;
        glm::vec2 position{0.0f};
    };

    /// The script in `text`; on a malformed line nullopt and "<label>:<line>: <reason>".
    static std::optional<InputScript> Parse(std::istream& text, const std::string& label, std::string* error);
    /// Reads a regular file of at most kMaxBytes; anything else is refused with one line.
    static std::optional<InputScript> Load(const std::string& path, std::string* error);

    const std::vector<Event>& Events() const { return events_; }

    /// Feeds every event not yet fed whose time is at most `time`.
    void FeedUntil(double time, Platform::Input& input);
    /// Feeds the events due at the start, then after every frame those that have come due.
    /// The script must outlive the returned subscription.
    Platform::Subscription Play(Platform::Engine& engine);

private:
    std::vector<Event> events_;
    std::size_t next_ = 0;
};
