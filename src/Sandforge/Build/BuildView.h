#pragma once
// A purchase spot: a trigger area with a small popup in the world that shows a price and
// a buy button. The popup opens when the player walks in and closes when the player walks
// out; the button calls Buy(), which each kind of spot implements. Its tag, if it has
// one, shows what it buys and the price from afar while the popup is closed.
/// Subscriptions made by Init last as long as the component.

#include <optional>

#include "Platform/Core/Component.h"
#include "Platform/Core/NameHash.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Build/PriceLabel.h"
#include "Sandforge/Build/PurchaseFeedback.h"

namespace Platform {
class Animator;
class Button;
class Collider;
class Text;
class Transform;
}  // namespace Platform

namespace Sandforge {

class Data;
class PriceTag;

class BuildView : public Platform::Component {
public:
    /// Takes the shared state and listens to the button and to the player at the spot.
    void Init();
    /// The price label shows `price`.
    void RefreshPrice(int price);
    virtual void Buy() = 0;

    /// What the label shows now (the built-in player reads it as a person reads the popup):
    /// the price, or that there is nothing more to buy here.
    int ShownPrice() const { return price_.Price(); }
    bool ShowsMax() const { return price_.AtMax(); }
    Platform::GameObject* Popup() const;
    Platform::Button* BuyButton() const { return _buy_button.Get(); }
    PriceTag* Tag() const { return _tag.Get(); }
    /// Lets a popup that floats (FloatAbove) ride over the player instead of its spot.
    static void FloatPopupOver(Platform::GameObject* popup, Platform::Transform& player);

    static void Describe(Platform::TypeBuilder<BuildView>& b);

protected:
    /// Opens the popup: activates it and plays its opening.
    virtual void ShowUI();
    /// The price label reads "MAX": nothing more is sold here.
    void ShowMax();
    Data* GetData() const { return _data; }
    /// Made by Init.
    const PurchaseFeedback& Feedback() const { return *feedback_; }

private:
    void CloseUI();
    static bool IsPlayer(const Platform::Collider& other);

    Platform::Ref<Platform::Text> _price_text;
    Platform::Ref<Platform::Animator> _popAnimator;
    Platform::Ref<Platform::Button> _buy_button;
    Platform::Ref<PriceTag> _tag;
    int closePopup_ = Platform::NameHash::Of("Close");
    Data* _data = nullptr;
    std::optional<PurchaseFeedback> feedback_;
    PriceLabel price_;
};

}  // namespace Sandforge
