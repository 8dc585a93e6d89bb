#pragma once
// Folder Analitics: the level's start and finish reported to the analytics service and the
// publisher's SDK. Uses only Platform and the game messages; nothing depends on it.
// The analytics service as the game calls it. The service lives outside the game; the app
// provides an implementation through its world's ServiceLocator, and the game ignores its
// answers.

#include <string_view>

namespace Sandforge {

class IAnalyticsService {
public:
    enum class ProgressionStatus { Start, Complete };

    virtual ~IAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view name) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view name, int score) = 0;
};

}  // namespace Sandforge
