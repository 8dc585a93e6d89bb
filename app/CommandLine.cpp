/*
 * Turns the argument list into a CommandLine in one pass from left to right. Each flag either sets
 * a bool or pulls the next argument through the value and number helpers, which fill *error
 * themselves when they refuse it. The first refusal ends the pass with nullopt, so a half-filled
 * result never reaches the caller. A flag given twice keeps its last value.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The whole text must be the number: "12" passes, "12x" does not. *out may already be written when
// an integer is refused for trailing characters, so it counts only after true.
template <class T>
bool ParseNumber(const std::string& text, T* out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            const double v = std::stod(text, &used);
            // NaN has to be refused here, since it would pass the caller's range check: both
            // comparisons with it are false. Text that is no number, or is too large for a double,
            // makes stod throw instead.
            if (used != text.size() || !std::isfinite(v)) return false;
            *out = static_cast<T>(v);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        const char* end = text.data() + text.size();
        // from_chars takes no leading space or plus sign, and no minus for an unsigned type, so a
        // seed of -1 fails instead of wrapping round.
        auto [ptr, ec] = std::from_chars(text.data(), end, *out);
        return ec == std::errc() && ptr == end;
    }
}

/// A bound as the user would type it: 100, 0.5, 1000000.
template <class T>
std::string Number(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        char text[32];
        // std::to_string would show 100.0 as 100.000000; %g drops the trailing zeros.
        std::snprintf(text, sizeof text, "%.10g", static_cast<double>(value));
        return text;
    } else {
        return std::to_string(value);
    }
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: sandforge [--level FILE] [--save FILE] [--reset] [--seed N] [--speed X]\n"
           "                 [--headless] [--seconds N] [--autoplay] [--input FILE]\n"
           "                 [--report FILE|-] [--dump FILE|-] [--schema] [--log FILE]\n"
           "                 [--screenshot FILE] [--at SECONDS] [--width W] [--height H] [--dev]\n"
           "                 [--marketing-hand] [--analytics FILE] [--mute] [--now EPOCH_SECONDS]";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty value counts as missing. Stepping i past the value keeps the loop from reading
        // it as a flag, while arg stays bound to the flag for later messages.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                *error = arg + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        auto number = [&](auto* out, auto min, auto max) {
            std::string text;
            if (!value(&text)) return false;
            if (!ParseNumber(text, out)) {
                *error = arg + ": '" + text + "' is not a valid number";
                return false;
            }
            // Both bounds are allowed: a width of 16 or 8192 passes, 15 is refused.
            if (*out < min || *out > max) {
                *error = arg + ": '" + text + "' is outside " + Number(min) + " to " + Number(max);
                return false;
            }
            return true;
        };
        bool ok = true;
        if (arg == "--level")
            ok = value(&cl.level);
        else if (arg == "--save")
            ok = value(&cl.save);
        else if (arg == "--reset")
            cl.reset = true;
        else if (arg == "--seed")
            ok = number(&cl.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
        else if (arg == "--speed")
            ok = number(&cl.speed, 0.0, kMaxSpeed);
        else if (arg == "--headless")
            cl.headless = true;
        else if (arg == "--seconds")
            ok = number(&cl.seconds, 0.0, kMaxSeconds);
        else if (arg == "--autoplay")
            cl.autoplay = true;
        else if (arg == "--input")
            ok = value(&cl.input);
        else if (arg == "--report")
            ok = value(&cl.report);
        else if (arg == "--dump")
            ok = value(&cl.dump);
        else if (arg == "--schema")
            cl.schema = true;
        else if (arg == "--log")
            ok = value(&cl.log);
        else if (arg == "--analytics")
            ok = value(&cl.analytics);
        else if (arg == "--screenshot")
            ok = value(&cl.screenshot);
        else if (arg == "--at")
            ok = number(&cl.at, 0.0, kMaxSeconds);
        else if (arg == "--width")
            ok = number(&cl.width, kMinSize, kMaxSize);
        else if (arg == "--height")
            ok = number(&cl.height, kMinSize, kMaxSize);
        else if (arg == "--dev")
            cl.dev = true;
        else if (arg == "--marketing-hand")
            cl.marketingHand = true;
        else if (arg == "--now")
            ok = number(&cl.now.emplace(), 0.0, kMaxNow);
        else if (arg == "--mute")
            cl.mute = true;
        else if (arg == "--help" || arg == "-h")
            cl.help = true;
        else {
            *error = "unknown argument '" + arg + "'";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    // The inclusive range check lets 0 through, so it is refused here, on the last --speed given.
    if (cl.speed <= 0.0) {
        *error = "--speed must be above 0";
        return std::nullopt;
    }
    return cl;
}
