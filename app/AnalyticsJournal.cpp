/*
 * Turns the calls of two reporting interfaces into JSON objects and appends them to one file that
 * stays open as long as the object lives. The event methods only build an object; they meet in
 * Append, the one place that writes. The "service" field, "analytics" or "sdk", tells a reader
 * which interface a line came through.
 */
#include "AnalyticsJournal.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"

namespace {

const char* StatusName(Sandforge::IAnalyticsService::ProgressionStatus status) {
    return status == Sandforge::IAnalyticsService::ProgressionStatus::Start ? "start" : "complete";
}

const char* ResultName(Sandforge::IPublisherSdk::LevelResult result) {
    switch (result) {
        case Sandforge::IPublisherSdk::LevelResult::Win: return "win";
        case Sandforge::IPublisherSdk::LevelResult::Lose: return "lose";
        case Sandforge::IPublisherSdk::LevelResult::ManualRestart: return "manualRestart";
    }
    // Reached only by a value outside the three enumerators, which is then reported as a win.
    return "win";
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(std::string path) : path_(std::move(path)) {
    // Append mode keeps the lines of earlier runs, so one file can hold many runs. The open
    // creates a missing file but not a missing directory.
    out_.open(path_, std::ios::out | std::ios::app);
    if (!out_.is_open()) Platform::Log::Warning("analytics: cannot open '" + path_ + "'; no reports are written");
}

std::string AnalyticsJournal::BesideSave(const std::string& savePath) {
    // "/a/b/settings.db" gives "/a/b/analytics.jsonl". A bare "settings.db" has an empty parent,
    // so the journal lands in the working directory.
    return (std::filesystem::path(savePath).parent_path() / kFileName).string();
}

void AnalyticsJournal::Append(const nlohmann::json& line) {
    if (!out_.is_open()) return;
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped, so one
    // line is one report. The replace handler swaps invalid UTF-8 for a substitute character; the
    // default handler would throw into the game.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

void AnalyticsJournal::Initialize() { Append({{"service", "analytics"}, {"event", "initialize"}}); }

void AnalyticsJournal::ProgressionEvent(ProgressionStatus status, std::string_view name) {
    Append({{"service", "analytics"}, {"event", "progression"}, {"status", StatusName(status)}, {"name", name}});
}

// A score of 0 is still written, so a line without "score" came from the overload above.
void AnalyticsJournal::ProgressionEvent(ProgressionStatus status, std::string_view name, int score) {
    Append({{"service", "analytics"},
            {"event", "progression"},
            {"status", StatusName(status)},
            {"name", name},
            {"score", score}});
}

void AnalyticsJournal::LevelStart(std::string_view levelId, bool measureFps, std::string_view skin,
                                  std::string_view gameType) {
    Append({{"service", "sdk"},
            {"event", "levelStart"},
            {"level", levelId},
            {"measureFps", measureFps},
            {"skin", skin},
            {"gameType", gameType}});
}

void AnalyticsJournal::LevelFinish(std::string_view levelId, LevelResult result, std::string_view reason,
                                   std::string_view enemy, std::string_view gameType) {
    Append({{"service", "sdk"},
            {"event", "levelFinish"},
            {"level", levelId},
            {"result", ResultName(result)},
            {"reason", reason},
            {"enemy", enemy},
            {"gameType", gameType}});
}
