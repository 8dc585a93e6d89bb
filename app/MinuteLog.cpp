/*
 * Samples the level's money and the run's earnings from an after-frame callback, at the first
 * frame to reach each whole minute of engine time.
 */
#include "MinuteLog.h"

#include "Platform/Engine/Engine.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/LevelManager.h"

namespace {
constexpr double kMinute = 60.0;
// A frame may land a hair before the whole minute.
constexpr double kTolerance = 1e-6;
}  // namespace

MinuteLog::MinuteLog(Platform::Engine& engine, double seconds) : engine_(engine) {
    // A run of 150 seconds reserves 3 entries.
    minutes_.reserve(static_cast<std::size_t>(seconds / kMinute) + 1);
    frames_ = engine.Ticker().AfterFrame([this] { AfterFrame(); });
}

// The callback captures `this`, so it ends before the members go.
MinuteLog::~MinuteLog() { frames_.Dispose(); }

void MinuteLog::AfterFrame() {
    const double now = engine_.GetTime().TimeSinceStart();
    if (now + kTolerance < next_) return;
    // Moved on before the data check, so a minute without data is skipped, not retried.
    next_ += kMinute;
    const Sandforge::Data* data = Sandforge::DataController(engine_).GetData();
    if (data == nullptr) return;
    minutes_.push_back({now, data->Level().money.Value(), data->Earned()});
}
