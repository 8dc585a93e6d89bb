#pragma once
// The in-game screen, shown from START_GAME on: the counters follow the player's money
// and its two stacks, and every GET_MONEY flies the cash icon from the sender to the money
// counter and raises a "+N" of what was earned over the sender; buying the staff room
// shows the hiring banner. Bound while still hidden, when the HUD starts.
/// Its bindings end when the screen's object is destroyed.

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/UI/Banner.h"
#include "Sandforge/UI/FloatingText.h"
#include "Sandforge/UI/MoveUIElement.h"
#include "Sandforge/UI/UIElementBase.h"
#include "Sandforge/UI/UIProgressView.h"

namespace Sandforge {

class MessageService;
class Stackable;

class UIProgress final : public UIElementBase {
public:
    void Initialize() override {}
    /// Binds the counters to the player's money and stacks and the cash icon to GET_MONEY.
    void Initialize(Data* data) override;
    /// Starts the cash icon's flight from the world point `position`.
    void MoveCash(glm::vec3 position);
    /// Raises "+amount" over the world point `position`.
    void ShowEarned(glm::vec3 position, int amount);

    static void Describe(Platform::TypeBuilder<UIProgress>& b);

private:
    using Refresh = void (UIProgressView::*)(int current, int max);
    /// Re-renders a stack's counter whenever its count or its capacity changes.
    void BindStack(Stackable& stack, Refresh refresh);
    void OnMessage(const MessageService& message);

    Platform::Ref<UIProgressView> _view;
    Platform::Ref<MoveUIElement> _moveCash;
    /// The "+N" over a payment: a template copied `_floatingCount` times at binding.
    Platform::Ref<FloatingText> _floatingText;
    int _floatingCount = 3;
    float _floatingHeight = 2.2f;
    Platform::Ref<Banner> _hiredBanner;
    Data* _data = nullptr;
    std::vector<Platform::Ref<FloatingText>> floaters_;
    std::size_t nextFloater_ = 0;
    bool moneySeen_ = false;
    int lastMoney_ = 0;
    /// Money that came in since the last GET_MONEY: what its "+N" says.
    int earned_ = 0;
};

}  // namespace Sandforge
