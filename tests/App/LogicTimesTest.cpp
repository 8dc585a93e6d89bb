#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "LogicTimes.h"

namespace {

std::chrono::nanoseconds Us(double us) { return std::chrono::nanoseconds(static_cast<long long>(us * 1000.0)); }

TEST(LogicTimesTest, TheFirstFrameCountsAsStartUpAndTheRestAsFrames) {
    LogicTimes times;
    times.AddStartUp(Us(2000));
    times.Record(Us(5000), 0);  // the level's first frame
    for (int i = 0; i < 99; ++i) times.Record(Us(10), 0);
    times.Record(Us(1000), 0);  // one spike
    nlohmann::json report;
    times.AddTo(report);
    EXPECT_DOUBLE_EQ(report["startUs"].get<double>(), 7000.0);
    EXPECT_NEAR(report["logicUs"]["mean"].get<double>(), 19.9, 0.01);
    EXPECT_NEAR(report["logicUs"]["max"].get<double>(), 1000.0, 0.01);
    // 99 of the 100 frames took 10 us: the spike is above the 99th percentile.
    EXPECT_GE(report["logicUs"]["p99"].get<double>(), 10.0);
    EXPECT_LE(report["logicUs"]["p99"].get<double>(), 10.1);
}

TEST(LogicTimesTest, AFrameThatLoadsTheNextSiteIsKeptApart) {
    LogicTimes times;
    times.Record(Us(5000), 1);  // the level's first frame, after its load
    times.Record(Us(10), 1);
    times.Record(Us(6000), 2);   // "Next site": the new level is read in this frame
    times.Record(Us(18000), 2);  // and starts, baking its surface, in the next
    times.Record(Us(30), 2);
    times.Record(Us(2000), 3);
    times.Record(Us(1000), 3);
    nlohmann::json report;
    times.AddTo(report);
    EXPECT_DOUBLE_EQ(report["startUs"].get<double>(), 5000.0);
    EXPECT_DOUBLE_EQ(report["siteLoadUs"].get<double>(), 24000.0);
    EXPECT_NEAR(report["logicUs"]["mean"].get<double>(), 20.0, 0.01);
    EXPECT_NEAR(report["logicUs"]["max"].get<double>(), 30.0, 0.01);
}

TEST(LogicTimesTest, ThePercentileIsWithinOnePercentAndNeverAboveTheSlowest) {
    struct Case {
        int frames;
        double expected;  // the frame at rank ceil(0.99 n) of 1, 2, ... n microseconds
    };
    for (const Case c : {Case{1000, 990.0}, Case{50, 50.0}, Case{1, 1.0}}) {
        LogicTimes times;
        times.Record(Us(1), 0);
        for (int i = c.frames; i >= 1; --i) times.Record(Us(i), 0);
        EXPECT_GE(times.P99Us(), c.expected * 0.99) << c.frames;
        EXPECT_LE(times.P99Us(), c.expected * 1.01) << c.frames;
        EXPECT_LE(times.P99Us(), times.MaxUs()) << c.frames;
    }
    LogicTimes none;
    nlohmann::json report;
    none.AddTo(report);
    EXPECT_EQ(report["logicUs"], (nlohmann::json{{"mean", 0.0}, {"p99", 0.0}, {"max", 0.0}}));
}

}  // namespace
