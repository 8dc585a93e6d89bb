#pragma once
// The lose screen: no content of its own and never shown by the game code; its look and
// whether it is visible are level design.

#include "Sandforge/UI/UIElementBase.h"

namespace Sandforge {

class UILose final : public UIElementBase {
public:
    void Initialize() override {}
    void Initialize(Data* data) override;
};

}  // namespace Sandforge
