/*
 * Connects the player's money and stacks to the counters, and money messages to the cash icon.
 * Initialize sets up the subscriptions and hands them to Lifetime; after that, values flow from
 * the observed fields through the callbacks into the view. The view is looked up at each change,
 * so a missing one just skips the refresh.
 */
#include "Sandforge/UI/UIProgress.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Stack/Stackable.h"

namespace Sandforge {

void UIProgress::Describe(Platform::TypeBuilder<UIProgress>& b) {
    b.Field("_view", &UIProgress::_view);
    b.Field("_moveCash", &UIProgress::_moveCash);
}

void UIProgress::Initialize(Data* data) {
    _data = data;
    if (data == nullptr) return;
    Platform::Engine& engine = GetEngine();
    Platform::FrameTicker& ticker = engine.Ticker();
    Lifetime().Add(ticker.Observe(data->Level().money, [this](int money) {
        if (UIProgressView* view = _view.Get()) view->RefreshMoney(money);
    }));
    // A missing player or stack leaves only its own counter unbound; money and messages still
    // work.
    if (Deliver* player = data->Player()) {
        if (Stackable* backpack = player->BackpackStack()) BindStack(*backpack, &UIProgressView::RefreshBackpackValue);
        if (Stackable* hands = player->HandStack()) BindStack(*hands, &UIProgressView::RefreshHandValue);
    }
    Lifetime().Add(engine.Bus().Subscribe<MessageService>([this](const MessageService& message) {
        if (message.ID() != StateGame::GET_MONEY) return;
        // The flight starts where the sender stands at this moment; a message without a sender has
        // no start point and is skipped.
        if (const Platform::Component* sender = message.Sender()) MoveCash(sender->transform().Position());
    }));
}

// The member pointer selects the counter, so one binding serves both stacks. Count and capacity
// are both observed because the share depends on both: at a count of 5, raising the capacity from
// 10 to 20 moves the bar from 0.5 to 0.25.
void UIProgress::BindStack(Stackable& stack, Refresh refresh) {
    Platform::FrameTicker& ticker = GetEngine().Ticker();
    // Held as a Ref so that the callbacks can test whether the stack still exists before reading
    // its other value.
    const Platform::Ref<Stackable> watched(&stack);
    Lifetime().Add(ticker.Observe(stack.CurrentCountStack, [this, watched, refresh](int current) {
        UIProgressView* view = _view.Get();
        if (view != nullptr && watched) (view->*refresh)(current, watched->MaxCountStack.Value());
    }));
    Lifetime().Add(ticker.Observe(stack.MaxCountStack, [this, watched, refresh](int max) {
        UIProgressView* view = _view.Get();
        if (view != nullptr && watched) (view->*refresh)(watched->CurrentCountStack.Value(), max);
    }));
}

void UIProgress::MoveCash(glm::vec3 position) {
    if (MoveUIElement* icon = _moveCash.Get()) icon->StartMove(position);
}

}  // namespace Sandforge
