/*
 * Feeds the progress view from the shared data and turns messages into payment effects. Initialize
 * sets up three paths: observers that refresh the counters, a direct subscription that adds up
 * income in earned_, and a bus subscription that ends in OnMessage. GET_MONEY then spends earned_
 * on one floating text and sets it back to 0. The floating texts are a ring of copies made at
 * binding.
 */
#include "Sandforge/UI/UIProgress.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "Platform/Core/ObservableCell.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Build/Building.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/Views/CounterText.h"

namespace Sandforge {

void UIProgress::Describe(Platform::TypeBuilder<UIProgress>& b) {
    b.Field("_view", &UIProgress::_view);
    b.Field("_moveCash", &UIProgress::_moveCash);
    b.Field("_floatingText", &UIProgress::_floatingText);
    b.Field("_floatingCount", &UIProgress::_floatingCount).Range(0, 16);
    b.Field("_floatingHeight", &UIProgress::_floatingHeight);
    b.Field("_hiredBanner", &UIProgress::_hiredBanner);
}

void UIProgress::Initialize(Data* data) {
    _data = data;
    // Without data nothing is bound, so the screen ignores money and messages alike.
    if (data == nullptr) return;
    Platform::World& world = GetWorld();
    Platform::FrameTicker& ticker = world.Ticker();
    Lifetime().Add(ticker.Observe(data->Level().money, [this](int money) {
        if (UIProgressView* view = _view.Get()) view->RefreshMoney(money);
    }));
    if (Deliver* player = data->Player()) {
        if (Stackable* backpack = player->BackpackStack()) BindStack(*backpack, &UIProgressView::RefreshBackpackValue);
        if (Stackable* hands = player->HandStack()) BindStack(*hands, &UIProgressView::RefreshHandValue);
    }
    // Pushed on every write, so a payment's money is counted before its GET_MONEY is heard.
    Lifetime().Add(data->Level().money.Cell().Subscribe([this](int money) {
        // The first value heard only sets the baseline, so it does not count as earned. Only rises
        // add up: 100, 130, 110, 125 gives 30 + 15 = 45. The test compares the rise with the room
        // left below INT_MAX, so the sum stops there instead of overflowing.
        if (moneySeen_ && money > lastMoney_)
            earned_ = money - lastMoney_ > INT_MAX - earned_ ? INT_MAX : earned_ + money - lastMoney_;
        lastMoney_ = money;
        moneySeen_ = true;
    }));
    if (const FloatingText* original = _floatingText.Get()) {
        for (int i = 0; i < _floatingCount; ++i) {
            Platform::GameObject& copy = Platform::Instantiate(original->gameObject(), nullptr);
            floaters_.emplace_back(copy.GetComponent<FloatingText>());
        }
    }
    Lifetime().Add(
        world.Bus().Subscribe<MessageService>([this](const MessageService& message) { OnMessage(message); }));
}

void UIProgress::OnMessage(const MessageService& message) {
    const Platform::Component* sender = message.Sender();
    if (message.ID() == StateGame::GET_MONEY) {
        if (sender != nullptr) {
            MoveCash(sender->transform().Position());
            if (earned_ > 0) ShowEarned(sender->transform().Position(), earned_);
        }
        // Cleared even without a sender, or the next payment would show this one's money too.
        earned_ = 0;
    } else if (message.ID() == StateGame::BUY_BUILDING) {
        // A sender that is null or no Building gives a null spot, and no banner.
        const auto* spot = dynamic_cast<const Building*>(sender);
        const Table* table = spot != nullptr ? spot->GetTable() : nullptr;
        Banner* banner = _hiredBanner.Get();
        if (table != nullptr && banner != nullptr && Building::HiresStaff(*table)) banner->Show();
    }
}

void UIProgress::ShowEarned(glm::vec3 position, int amount) {
    if (floaters_.empty()) return;
    // Copies are used in turn: with three, the fourth payment takes the first one again.
    FloatingText* floater = floaters_[nextFloater_ % floaters_.size()].Get();
    ++nextFloater_;
    if (floater == nullptr) return;
    char text[16] = "+";
    const CounterText number(amount);
    // Written behind the plus, so 45 becomes "+45" and the view is one longer than the number.
    std::copy(number.View().begin(), number.View().end(), text + 1);
    floater->Show(std::string_view(text, number.View().size() + 1), position + glm::vec3(0.0f, _floatingHeight, 0.0f));
}

void UIProgress::BindStack(Stackable& stack, Refresh refresh) {
    Platform::FrameTicker& ticker = GetWorld().Ticker();
    const Platform::Ref<Stackable> watched(&stack);
    // Each observer gets one half of the pair and reads the other from the stack, so both are
    // needed to keep the text and the bar right.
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
