#pragma once
// The publisher's SDK as the game calls it: level start and finish reports on the SDK's
// integration instance, found in the world's ServiceLocator. The app provides the instance
// only when the SDK is enabled; without it the game sends nothing.

#include <string_view>

namespace Sandforge {

class IPublisherSdk {
public:
    enum class LevelResult { Win, Lose, ManualRestart };

    virtual ~IPublisherSdk() = default;
    virtual void LevelStart(std::string_view levelId, bool measureFps, std::string_view skin,
                            std::string_view gameType) = 0;
    virtual void LevelFinish(std::string_view levelId, LevelResult result, std::string_view reason,
                             std::string_view enemy, std::string_view gameType) = 0;
};

}  // namespace Sandforge
