#pragma once
// Reports the level to the publisher's SDK: a level start when the game starts and a level
// finish, always a win, when the site is completed, or else when the component is
// destroyed; one finish per level. Without the SDK's integration instance it sends nothing
// and leaves the other receivers of the start alone.

#include "Platform/Core/Component.h"

namespace Sandforge {

class EventsVorn final : public Platform::Component {
public:
    /// The level id every report names: always the first level.
    static constexpr const char* kLevelId = "1";

    void Start() override;
    void OnDestroy() override;

    void SendStart();
    void SendStop();

private:
    bool finished_ = false;
};

}  // namespace Sandforge
