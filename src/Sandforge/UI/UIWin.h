#pragma once
// The win screen: no content of its own and never shown by the game code; its look and
// whether it is visible are level design.

#include "Sandforge/Core/UI/UIElementBase.h"

namespace Sandforge {

class UIWin final : public UIElementBase {
public:
    void Initialize() override {}
    void Initialize(Data* data) override;
};

}  // namespace Sandforge
