#pragma once
// The counter over a pile: a "current/max" label in a world-space canvas, refreshed by
// its Stackable whenever either count changes. Over a pile that takes any number (the
// cash desk's) it shows the count alone: a maximum there would be no limit the player meets.

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Piles/Viewable.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Sandforge {

class StackableView final : public Viewable {
public:
    void Start() override { Init(); }
    void RefreshValue(int currentValue, int maxValue) override;

    static void Describe(Platform::TypeBuilder<StackableView>& b);

private:
    Platform::Ref<Platform::Text> _text;
    bool _showMax = true;
};

}  // namespace Sandforge
