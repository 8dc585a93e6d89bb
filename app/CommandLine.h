#pragma once
// The command line of the executable (a contract: tests and tools use it).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    /// The bounds of the numbers (exit 2 beyond them): game seconds of a run or a screenshot,
    /// the speed multiplier, the window's sides in pixels.
    static constexpr double kMaxSeconds = 1'000'000.0;
    static constexpr double kMaxSpeed = 100.0;
    static constexpr int kMinSize = 16;
    static constexpr int kMaxSize = 8192;
    /// The latest wall clock --now takes: the end of the year 9999, in seconds since 1970.
    static constexpr double kMaxNow = 253'402'300'799.0;

    std::string level;           // --level FILE (empty: the default level)
    std::string save;            // --save FILE (empty: the default save)
    bool reset = false;          // --reset
    std::uint64_t seed = 1;      // --seed N
    double speed = 1.0;          // --speed X: wall-clock multiplier of the game speed
    bool headless = false;       // --headless
    double seconds = 60.0;       // --seconds N (headless run length, game seconds)
    bool autoplay = false;       // --autoplay
    std::string input;           // --input FILE
    std::string report;          // --report FILE|-
    std::string dump;            // --dump FILE|-
    bool schema = false;         // --schema
    std::string log;             // --log FILE
    std::string analytics;       // --analytics FILE (empty: analytics.jsonl beside the save)
    std::string screenshot;      // --screenshot FILE
    double at = 0.0;             // --at SECONDS
    int width = 540;             // --width W
    int height = 960;            // --height H
    bool dev = false;            // --dev
    bool marketingHand = false;  // --marketing-hand
    std::optional<double> now;   // --now EPOCH_SECONDS: the wall clock at the run's start
    bool mute = false;           // --mute: the window opens no audio device
    bool help = false;           // --help

    /// Parses argv; on a bad argument returns nullopt and sets *error to one line.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error);
    static const char* Usage();
};
