#pragma once
// The root of the arrows' container: a screen-space canvas whose rectangle is the space
// the arrows are placed in. Marks itself to survive scene changes when it is created.

#include "Platform/Core/Component.h"

namespace Sandforge {

class ArrowsContainer final : public Platform::Component {
public:
    void Awake() override;
};

}  // namespace Sandforge
