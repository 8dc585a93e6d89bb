/*
 * Runs a spot's popup and tag. Init must come first: it fetches the shared data, makes the
 * feedback object and wires the buy button and the trigger area to this spot. From then on the
 * player entering opens the popup, leaving closes it, and a click reaches the derived class
 * through Buy(). Each price change goes to the popup's label and the tag together, so neither is
 * left with an old price.
 */
#include "Sandforge/Build/BuildView.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Build/PriceTag.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Delivers/PlayerDeliver.h"
#include "Sandforge/Presentation/FloatAbove.h"

namespace Sandforge {

void BuildView::Describe(Platform::TypeBuilder<BuildView>& b) {
    b.Field("_price_text", &BuildView::_price_text)
        .Field("_popAnimator", &BuildView::_popAnimator)
        .Field("_buy_button", &BuildView::_buy_button)
        .Field("_tag", &BuildView::_tag)
        .Value("ShownPrice", [](const BuildView& v) { return v.ShownPrice(); })
        .Value("ShowsMax", [](const BuildView& v) { return v.ShowsMax(); });
}

void BuildView::Init() {
    _data = DataController(GetWorld()).GetData();
    feedback_.emplace(GetWorld());
    if (Platform::Button* button = _buy_button.Get()) Lifetime().Add(button->OnClick([this] { Buy(); }));
    Platform::PhysicsWorld& physics = GetWorld().Physics();
    Lifetime().Add(physics.OnTriggerEnter(gameObject(), [this](Platform::Collider& other) {
        if (!IsPlayer(other)) return;
        // The popup gets its target before ShowUI activates it, so it already knows whom to follow
        // when it opens.
        FloatPopupOver(Popup(), other.transform());
        ShowUI();
    }));
    Lifetime().Add(physics.OnTriggerExit(gameObject(), [this](Platform::Collider& other) {
        if (IsPlayer(other)) CloseUI();
    }));
}

void BuildView::FloatPopupOver(Platform::GameObject* popup, Platform::Transform& player) {
    if (popup == nullptr) return;
    if (FloatAbove* floating = popup->GetComponent<FloatAbove>()) floating->SetTarget(&player);
}

// The component is looked for on the collider's own object, not on its parents, so the player's
// collider must sit beside PlayerDeliver.
bool BuildView::IsPlayer(const Platform::Collider& other) {
    return other.gameObject().GetComponent<PlayerDeliver>() != nullptr;
}

void BuildView::RefreshPrice(int price) {
    price_.ShowPrice(_price_text.Get(), price);
    if (PriceTag* tag = _tag.Get()) tag->ShowPrice(price);
}

void BuildView::ShowMax() {
    price_.ShowMax(_price_text.Get());
    if (PriceTag* tag = _tag.Get()) tag->ShowMax();
}

Platform::GameObject* BuildView::Popup() const {
    Platform::Animator* animator = _popAnimator.Get();
    return animator != nullptr ? &animator->gameObject() : nullptr;
}

void BuildView::ShowUI() {
    Platform::Animator* animator = _popAnimator.Get();
    // Without a popup the tag is not told to step aside, so the price stays readable.
    if (animator == nullptr) return;
    animator->gameObject().SetActive(true);
    animator->SetEnabled(true);
    if (PriceTag* tag = _tag.Get()) tag->SetOpen(true);
}

void BuildView::CloseUI() {
    // Closing only fires the animator's trigger and leaves the popup's object active here; the tag
    // comes back at once.
    if (Platform::Animator* animator = _popAnimator.Get()) animator->SetTrigger(closePopup_);
    if (PriceTag* tag = _tag.Get()) tag->SetOpen(false);
}

}  // namespace Sandforge
