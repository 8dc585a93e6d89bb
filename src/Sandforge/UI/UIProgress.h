#pragma once
// The in-game screen, shown from START_GAME on: the counters follow the player's money
// and its two stacks, and every GET_MONEY flies the cash icon from the sender to the money
// counter. Bound while still hidden, when the HUD starts.
/// Its bindings end when the screen's object is destroyed.

#include <glm/vec3.hpp>

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Core/UI/UIElementBase.h"
#include "Sandforge/UI/MoveUIElement.h"
#include "Sandforge/UI/UIProgressView.h"

namespace Sandforge {

class Stackable;

class UIProgress final : public UIElementBase {
public:
    void Initialize() override {}
    /// Binds the counters to the player's money and stacks and the cash icon to GET_MONEY.
    void Initialize(Data* data) override;
    /// Starts the cash icon's flight from the world point `position`.
    void MoveCash(glm::vec3 position);

    static void Describe(Platform::TypeBuilder<UIProgress>& b);

private:
    using Refresh = void (UIProgressView::*)(int current, int max);
    /// Re-renders a stack's counter whenever its count or its capacity changes.
    void BindStack(Stackable& stack, Refresh refresh);

    Platform::Ref<UIProgressView> _view;
    Platform::Ref<MoveUIElement> _moveCash;
    Data* _data = nullptr;
};

}  // namespace Sandforge
