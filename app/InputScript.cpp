/*
 * Reads a text script of timed input events and plays it into the engine's input. Load checks and
 * reads the file and hands its text to Parse, which turns each line into an event and sorts the
 * events by time. Play then feeds what is due and subscribes to the end of each frame to feed the
 * rest. The index next_ marks the first event not yet delivered, so it relies on the sorted order
 * and moves forward only.
 */
#include "InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Core/DecimalText.h"
#include "Platform/Engine/Engine.h"

namespace {

// A number that is the whole token; nullopt otherwise.
std::optional<double> ParseNumber(const std::string& token) {
    const std::optional<double> value = Platform::DecimalText::Parse(token);
    // Infinity and NaN are refused as well. A NaN time would break the ordering that the sort in
    // Parse needs.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The event of one line's tokens after the time, or the reason it is malformed.
std::optional<InputScript::Event> ParseEvent(const std::vector<std::string>& tokens, std::string* reason) {
    using Kind = InputScript::Kind;
    InputScript::Event event;
    const std::string& verb = tokens[1];
    // The caller must pass at least the time and the verb, or this unsigned subtraction would wrap
    // around. "1.5 pointer-down 100 200" has four tokens and so two arguments.
    const std::size_t arguments = tokens.size() - 2;
    // Each branch calls this before it reads tokens[2] or tokens[3], so it also guards those
    // accesses.
    auto expect = [&](std::size_t count, const char* usage) {
        if (arguments == count) return true;
        *reason = "'" + verb + "' takes " + usage;
        return false;
    };
    if (verb == "click") {
        if (!expect(1, "a button name")) return std::nullopt;
        event.kind = Kind::Click;
        event.button = tokens[2];
    } else if (verb == "key-down" || verb == "key-up") {
        if (!expect(1, "a key name")) return std::nullopt;
        const auto key = Platform::KeyFromName(tokens[2]);
        if (!key) {
            *reason = "unknown key '" + tokens[2] + "'";
            return std::nullopt;
        }
        event.kind = verb == "key-down" ? Kind::KeyDown : Kind::KeyUp;
        event.key = *key;
    } else if (verb == "pointer-down" || verb == "pointer-move") {
        if (!expect(2, "x and y in pixels")) return std::nullopt;
        const auto x = ParseNumber(tokens[2]);
        const auto y = ParseNumber(tokens[3]);
        // The limit is tested on the doubles, before the cast to float below. It applies to both
        // signs, so a position may lie left of or above the corner.
        if (!x || !y || std::fabs(*x) > InputScript::kMaxPixels || std::fabs(*y) > InputScript::kMaxPixels) {
            *reason = "x and y must be numbers of pixels within " +
                      std::to_string(static_cast<long>(InputScript::kMaxPixels)) + " of the corner";
            return std::nullopt;
        }
        event.kind = verb == "pointer-down" ? Kind::PointerDown : Kind::PointerMove;
        event.position = glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
    } else if (verb == "pointer-up") {
        if (!expect(0, "no arguments")) return std::nullopt;
        event.kind = Kind::PointerUp;
    } else {
        *reason = "unknown event '" + verb +
                  "' (expected click, key-down, key-up, pointer-down, pointer-move or pointer-up)";
        return std::nullopt;
    }
    return event;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::istream& text, const std::string& label, std::string* error) {
    InputScript script;
    std::string line;
    // Counts blank and comment lines too, so that the number in an error message matches the line
    // in the file.
    for (int number = 1; std::getline(text, line); ++number) {
        // Without a '#', find returns npos and the whole line stays. The cut applies anywhere,
        // also inside a word: "2 click Buy#1" leaves the tokens 2, click and Buy.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> tokens;
        // Splits at whitespace with no quoting, so a button name with a space in it counts as two
        // arguments and is refused.
        for (std::string token; words >> token;) tokens.push_back(std::move(token));
        if (tokens.empty()) continue;

        std::string reason;
        const auto time = ParseNumber(tokens[0]);
        std::optional<Event> event;
        if (!time || *time < 0.0) {
            reason = "expected a time in seconds (0 or more), got '" + tokens[0] + "'";
        } else if (tokens.size() < 2) {
            reason = "expected an event after the time";
        } else {
            event = ParseEvent(tokens, &reason);
        }
        // Empty after a bad time, a missing event or a refusal by ParseEvent; each of them has set
        // the reason. The first bad line ends the parse, and no partial script is returned.
        if (!event) {
            *error = label + ":" + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
        // ParseEvent does not set the time, so it is filled in here.
        event->time = *time;
        script.events_.push_back(std::move(*event));
    }
    // Lines may come in any order; events of the same time keep their order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    // Non-blocking, so that opening a FIFO without a writer does not hang; only regular files are read.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot read input script '" + path + "': " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    std::string refused;
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the very one that is read
    // below.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refused = "input script '" + path + "' is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxBytes) {
        refused = "input script '" + path + "' is larger than " + std::to_string(kMaxBytes >> 20) + " MiB";
    } else {
        // A file that grows while it is read stops at the cap too.
        text.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t used = 0;
        // A read may return less than asked for, so this goes on until the buffer is full or read
        // returns 0 or less. A 10-byte file gets an 11-byte buffer: the first read may bring 10
        // bytes, and the next finds the end.
        for (ssize_t got = 0; used < text.size() && (got = read(fd, text.data() + used, text.size() - used)) > 0;) {
            used += static_cast<std::size_t>(got);
        }
        // Drops the unused tail of the buffer, and the one extra byte if the file grew past the
        // cap.
        text.resize(std::min(used, kMaxBytes));
    }
    // Closed before the refusal is looked at, so one call serves both outcomes.
    close(fd);
    if (!refused.empty()) {
        *error = refused;
        return std::nullopt;
    }
    std::istringstream lines(text);
    return Parse(lines, path, error);
}

// Delivers each event whose time has come, in order and once. With events at 0.5, 0.5 and 2.0, a
// call with 1.0 sends the first two and leaves next_ at the third.
void InputScript::FeedUntil(double time, Platform::Input& input) {
    for (; next_ < events_.size() && events_[next_].time <= time; ++next_) {
        const Event& event = events_[next_];
        switch (event.kind) {
            case Kind::Click: input.ClickButton(event.button); break;
            case Kind::KeyDown: input.KeyDown(event.key); break;
            case Kind::KeyUp: input.KeyUp(event.key); break;
            case Kind::PointerDown: input.PointerDown(event.position); break;
            case Kind::PointerMove: input.PointerMove(event.position); break;
            case Kind::PointerUp: input.PointerUp(); break;
        }
    }
}

// The callback holds this script and the engine by address, so neither may move or be destroyed
// while the returned subscription is active. GameApp declares its script before the subscription,
// so the subscription is destroyed first.
Platform::Subscription InputScript::Play(Platform::Engine& engine) {
    // Events already due, such as those at time 0, go in now instead of waiting for a first frame
    // to end.
    FeedUntil(engine.GetTime().UnscaledTimeSinceStart(), engine.GetInput());
    return engine.Ticker().AfterFrame(
        [this, &engine] { FeedUntil(engine.GetTime().UnscaledTimeSinceStart(), engine.GetInput()); });
}
