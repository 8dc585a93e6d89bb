#pragma once
// The shipped analytics service and publisher SDK: each call the game makes becomes one
// JSON line appended to a file (analytics.jsonl beside the save unless --analytics names
// another), flushed at once so that a crash loses no report.
/// A file that cannot be opened gives one warning and the calls are dropped; the game goes on.

#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Sandforge/Analitics/IAnalyticsService.h"
#include "Sandforge/Analitics/IPublisherSdk.h"

class AnalyticsJournal final : public Sandforge::IAnalyticsService, public Sandforge::IPublisherSdk {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsJournal(std::string path);

    const std::string& Path() const { return path_; }
    bool IsOpen() const { return out_.is_open(); }

    /// The file beside `savePath`.
    static std::string BesideSave(const std::string& savePath);

    void Initialize() override;
    void ProgressionEvent(ProgressionStatus status, std::string_view name) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view name, int score) override;
    void LevelStart(std::string_view levelId, bool measureFps, std::string_view skin,
                    std::string_view gameType) override;
    void LevelFinish(std::string_view levelId, LevelResult result, std::string_view reason, std::string_view enemy,
                     std::string_view gameType) override;

private:
    void Append(const nlohmann::json& line);

    std::string path_;
    std::ofstream out_;
};
