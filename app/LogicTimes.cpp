/*
 * Sorts each frame's logic time into start-up, site load or ordinary frame; only ordinary frames
 * reach the mean, the maximum and the histogram. Record must be called once per frame in order,
 * since a load shows as a changed scene count and the next call completes it. The percentile is
 * read back from the bins, so it is a bin's edge capped at the maximum, not a stored sample.
 */
#include "LogicTimes.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

double Microseconds(LogicTimes::Clock::duration time) {
    return std::chrono::duration<double, std::micro>(time).count();
}

double Rounded(double us) { return std::round(us * 100.0) / 100.0; }

}  // namespace

void LogicTimes::AddStartUp(Clock::duration time) { startUs_ += Microseconds(time); }

void LogicTimes::Record(Clock::duration time, long sceneLoads) {
    const double us = Microseconds(time);
    const bool loaded = sceneLoads != sceneLoads_;
    sceneLoads_ = sceneLoads;
    // The scene count is already stored, so scenes loaded by the first frame don't make the second
    // look like a site load.
    if (frames_ == 0) {
        frames_ = 1;
        startUs_ += us;
        return;
    }
    // A site loads in the frame that swaps the scene and starts in the next, as the first level
    // does in its first frame: the two count together.
    if (loaded) {
        loadingUs_ = us;
        return;
    }
    if (loadingUs_ > 0.0) {
        siteLoadUs_ = std::max(siteLoadUs_, loadingUs_ + us);
        loadingUs_ = 0.0;
        return;
    }
    ++frames_;
    sumUs_ += us;
    maxUs_ = std::max(maxUs_, us);
    ++bins_[static_cast<std::size_t>(BinOf(us))];
}

int LogicTimes::BinOf(double us) {
    if (!(us > kFirstBinUs)) return 0;
    // 0.1005 us gives floor(0.50) + 1 = bin 1, whose upper edge is 0.101 us. Times beyond the last
    // edge share the last bin.
    const double bin = std::floor(std::log(us / kFirstBinUs) / std::log(kBinGrowth)) + 1.0;
    return static_cast<int>(std::min(bin, static_cast<double>(kBins - 1)));
}

double LogicTimes::UpperEdgeUs(int bin) { return kFirstBinUs * std::pow(kBinGrowth, bin); }

// frames_ includes the start-up frame, which sumUs_ leaves out.
double LogicTimes::MeanUs() const { return frames_ > 1 ? sumUs_ / static_cast<double>(frames_ - 1) : 0.0; }

double LogicTimes::P99Us() const {
    const long counted = frames_ - 1;
    if (counted <= 0) return 0.0;
    // The frame at rank ceil(0.99 n), counted from the fastest.
    const auto rank = static_cast<long>(std::ceil(0.99 * static_cast<double>(counted)));
    // 150 counted frames give rank 149; the first bin where the running count reaches it answers.
    long seen = 0;
    for (int bin = 0; bin < kBins; ++bin) {
        seen += bins_[static_cast<std::size_t>(bin)];
        if (seen >= rank) return std::min(UpperEdgeUs(bin), maxUs_);
    }
    return maxUs_;
}

void LogicTimes::AddTo(nlohmann::json& report) const {
    report["startUs"] = Rounded(startUs_);
    report["siteLoadUs"] = Rounded(siteLoadUs_);
    report["logicUs"] = {{"mean", Rounded(MeanUs())}, {"p99", Rounded(P99Us())}, {"max", Rounded(maxUs_)}};
}
