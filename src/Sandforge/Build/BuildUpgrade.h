#pragma once
// The upgrade spot of one carrier kind (player, workers or sellers): a popup with a speed
// and a capacity upgrade, each with its price and the number bought so far; at the top of
// its table an upgrade's price reads "MAX" and its button does nothing. Any other kind has
// no upgrade record, and its buttons do nothing. Its tag shows the cheaper upgrade's price
// from afar.
/// Subscriptions last as long as the component.

#include <optional>

#include "Platform/Core/Component.h"
#include "Platform/Core/NameHash.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Build/PriceLabel.h"
#include "Sandforge/Build/PurchaseFeedback.h"
#include "Sandforge/Build/Shop.h"
#include "Sandforge/Tasks/DeliverType.h"

namespace Platform {
class Animator;
class Button;
class Text;
}  // namespace Platform

namespace Sandforge {

class PriceTag;

class BuildUpgrade final : public Platform::Component {
public:
    void Start() override;

    DeliverType GetDeliverType() const { return _deliverType; }
    /// The kind's upgrade record, or null for a kind without one.
    LevelManager::PropertyDeliver* Record() const;
    /// What is on show, for the built-in player as for a person.
    Platform::GameObject* Popup() const;
    Platform::Button* SpeedButton() const { return _buySpeed_button.Get(); }
    Platform::Button* CountButton() const { return _buyCountHold_button.Get(); }
    /// What the two price labels show.
    const PriceLabel& SpeedPriceShown() const { return speedPrice_; }
    const PriceLabel& CountPriceShown() const { return countPrice_; }

    static void Describe(Platform::TypeBuilder<BuildUpgrade>& b);

private:
    void SetPrice();
    /// The tag shows the cheaper of the two upgrades.
    void RefreshTag();
    void ShowUI();
    void CloseUI();
    void BuySpeed();
    void BuyCountHold();
    /// The labels of one upgrade: its price ("MAX" at the top) and its level.
    void RefreshSpeedPriceAndLevel(int price, int level, bool atTop);
    void RefreshCountPriceAndLevel(int price, int level, bool atTop);

    DeliverType _deliverType = DeliverType::Player;
    Platform::Ref<Platform::Text> _speedPrice_text;
    Platform::Ref<Platform::Text> _countPrice_text;
    Platform::Ref<Platform::Text> _levelSpeed_text;
    Platform::Ref<Platform::Text> _levelCount_text;
    Platform::Ref<Platform::Button> _buySpeed_button;
    Platform::Ref<Platform::Button> _buyCountHold_button;
    Platform::Ref<Platform::Animator> _popAnimator;
    Platform::Ref<PriceTag> _tag;
    int closePopup_ = Platform::NameHash::Of("Close");
    Data* _data = nullptr;
    std::optional<Shop> shop_;                  // made when the spot starts
    std::optional<PurchaseFeedback> feedback_;  // made when the spot starts
    PriceLabel speedPrice_;
    PriceLabel countPrice_;
};

}  // namespace Sandforge
