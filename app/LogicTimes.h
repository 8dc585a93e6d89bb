#pragma once
// The wall time of each frame's game logic (input, physics, updates, routines; drawing
// left out), for the report's `logicUs`, `startUs` and `siteLoadUs`. The first frame carries
// the level's start-up and a frame that loads the next site bakes a whole new level: both are
// kept apart. The rest go into a histogram of 1 % wide bins, so a run of any length keeps a
// fixed amount of memory and recording a frame allocates nothing.

#include <array>
#include <chrono>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

class LogicTimes {
public:
    using Clock = std::chrono::steady_clock;

    /// Time spent bringing the level live before its first frame; it counts toward startUs.
    void AddStartUp(Clock::duration time);
    /// One frame's logic; the first call is the start-up frame. `sceneLoads` is the world's
    /// count of scenes installed: a frame after which it grew loaded a site, and the frame
    /// after that is the site's first.
    void Record(Clock::duration time, long sceneLoads);

    long Frames() const { return frames_; }
    double StartUs() const { return startUs_; }
    /// The slowest load of a site after the start: the frame that loaded it and the site's first
    /// frame (0 when none loaded).
    double SiteLoadUs() const { return siteLoadUs_; }
    double MeanUs() const;
    double MaxUs() const { return maxUs_; }
    /// The time 99 % of the frames after the first stay within, to the bin's upper edge
    /// (never more than the slowest frame).
    double P99Us() const;

    /// Adds `startUs`, `siteLoadUs` and `logicUs` {mean, p99, max} (0 where no frame ran).
    void AddTo(nlohmann::json& report) const;

private:
    static constexpr double kFirstBinUs = 0.1;
    static constexpr double kBinGrowth = 1.01;
    static constexpr int kBins = 2100;  // 0.1 us to beyond 100 s
    static int BinOf(double us);
    static double UpperEdgeUs(int bin);

    long frames_ = 0;  // including the start-up frame, not the site loads
    double startUs_ = 0.0;
    long sceneLoads_ = 0;
    double siteLoadUs_ = 0.0;
    double loadingUs_ = 0.0;  // the frame that loaded a site, until the site's first frame adds to it
    double sumUs_ = 0.0;
    double maxUs_ = 0.0;
    std::array<std::uint32_t, kBins> bins_{};
};
