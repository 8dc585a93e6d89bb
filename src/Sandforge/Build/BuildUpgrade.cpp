/*
 * Runs an upgrade spot where the player buys speed or carrying capacity for one kind of deliverer.
 * Start connects the buttons and the trigger area; entering it opens the popup and leaving closes
 * it. A click passes the record found by Record to the shop, then the matching labels and the tag
 * are redrawn from that record. The record belongs to the level data, so this component keeps no
 * prices or levels of its own.
 */
#include "Sandforge/Build/BuildUpgrade.h"

#include <algorithm>
#include <string>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Build/BuildView.h"
#include "Sandforge/Build/PriceTag.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Delivers/PlayerDeliver.h"

namespace Sandforge {

namespace {

void Show(Platform::Text* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// The PlayerDeliver component is what identifies the player; other colliders crossing the trigger
// neither open nor close the popup.
bool IsPlayer(const Platform::Collider& other) { return other.gameObject().GetComponent<PlayerDeliver>() != nullptr; }

}  // namespace

void BuildUpgrade::Describe(Platform::TypeBuilder<BuildUpgrade>& b) {
    b.Field("_deliverType", &BuildUpgrade::_deliverType)
        .Field("_speedPrice_text", &BuildUpgrade::_speedPrice_text)
        .Field("_countPrice_text", &BuildUpgrade::_countPrice_text)
        .Field("_levelSpeed_text", &BuildUpgrade::_levelSpeed_text)
        .Field("_levelCount_text", &BuildUpgrade::_levelCount_text)
        .Field("_buySpeed_button", &BuildUpgrade::_buySpeed_button)
        .Field("_buyCountHold_button", &BuildUpgrade::_buyCountHold_button)
        .Field("_popAnimator", &BuildUpgrade::_popAnimator)
        .Field("_tag", &BuildUpgrade::_tag);
}

void BuildUpgrade::Start() {
    _data = DataController(GetWorld()).GetData();
    // The buy methods use shop_ and feedback_ without checking them, so both are filled before any
    // click handler is registered.
    shop_.emplace(GetWorld());
    feedback_.emplace(GetWorld());
    if (Platform::Button* button = _buySpeed_button.Get()) Lifetime().Add(button->OnClick([this] { BuySpeed(); }));
    if (Platform::Button* button = _buyCountHold_button.Get()) {
        Lifetime().Add(button->OnClick([this] { BuyCountHold(); }));
    }
    Platform::PhysicsWorld& physics = GetWorld().Physics();
    // The handlers capture this and must not outlive the component, so their subscriptions are
    // handed to Lifetime().
    Lifetime().Add(physics.OnTriggerEnter(gameObject(), [this](Platform::Collider& other) {
        if (!IsPlayer(other)) return;
        BuildView::FloatPopupOver(Popup(), other.transform());
        ShowUI();
    }));
    Lifetime().Add(physics.OnTriggerExit(gameObject(), [this](Platform::Collider& other) {
        if (IsPlayer(other)) CloseUI();
    }));
    // Only the player's spot gets the carrier icon; workers and sellers share the staff one.
    if (PriceTag* tag = _tag.Get()) tag->ShowIcon("Upgrade", _deliverType == DeliverType::Player ? "Carrier" : "Staff");
    SetPrice();
}

LevelManager::PropertyDeliver* BuildUpgrade::Record() const {
    if (_data == nullptr) return nullptr;
    LevelManager& level = _data->Level();
    // Gives the address of the level's own record, not a copy, so what the shop changes is seen by
    // the next refresh. Null means there is no data or the type has no upgrades, and callers then
    // do nothing.
    switch (_deliverType) {
        case DeliverType::Player: return &level.PlayerProperty();
        case DeliverType::Worker: return &level.WorkerProperty();
        case DeliverType::Seller: return &level.SellerProperty();
        default: return nullptr;
    }
}

Platform::GameObject* BuildUpgrade::Popup() const {
    Platform::Animator* animator = _popAnimator.Get();
    return animator != nullptr ? &animator->gameObject() : nullptr;
}

void BuildUpgrade::SetPrice() {
    const LevelManager::PropertyDeliver* record = Record();
    if (record == nullptr) return;
    RefreshCountPriceAndLevel(record->holdCountPrice, record->levelCount, record->holdCountAtTop);
    RefreshSpeedPriceAndLevel(record->speedPrice, record->levelSpeed, record->speedAtTop);
}

void BuildUpgrade::RefreshTag() {
    const LevelManager::PropertyDeliver* record = Record();
    PriceTag* tag = _tag.Get();
    if (record == nullptr || tag == nullptr) return;
    // The tag shows the cheapest upgrade still on sale. With speed at 50 and count at 80 it shows
    // 50; once speed is at its top it shows 80, and once both are it shows the maximum mark.
    if (record->speedAtTop && record->holdCountAtTop) {
        tag->ShowMax();
    } else if (record->speedAtTop || record->holdCountAtTop) {
        tag->ShowPrice(record->speedAtTop ? record->holdCountPrice : record->speedPrice);
    } else {
        tag->ShowPrice(std::min(record->speedPrice, record->holdCountPrice));
    }
}

void BuildUpgrade::ShowUI() {
    // Purchases at another spot change the same record: the labels are refreshed on opening.
    SetPrice();
    Platform::Animator* animator = _popAnimator.Get();
    if (animator == nullptr) return;
    animator->gameObject().SetActive(true);
    animator->SetEnabled(true);
    if (PriceTag* tag = _tag.Get()) tag->SetOpen(true);
}

void BuildUpgrade::CloseUI() {
    // Closing only fires the animator's trigger; the popup object is not deactivated here.
    if (Platform::Animator* animator = _popAnimator.Get()) animator->SetTrigger(closePopup_);
    if (PriceTag* tag = _tag.Get()) tag->SetOpen(false);
}

void BuildUpgrade::BuySpeed() {
    LevelManager::PropertyDeliver* record = Record();
    if (record == nullptr) return;
    // Feedback plays only for a purchase that went through. The refresh runs either way and reads
    // the record after the shop has handled it.
    if (shop_->BuySpeed(*record)) feedback_->Upgraded();
    RefreshSpeedPriceAndLevel(record->speedPrice, record->levelSpeed, record->speedAtTop);
}

void BuildUpgrade::BuyCountHold() {
    LevelManager::PropertyDeliver* record = Record();
    if (record == nullptr) return;
    if (shop_->BuyCount(*record)) feedback_->Upgraded();
    RefreshCountPriceAndLevel(record->holdCountPrice, record->levelCount, record->holdCountAtTop);
}

void BuildUpgrade::RefreshSpeedPriceAndLevel(int price, int level, bool atTop) {
    speedPrice_.Show(_speedPrice_text.Get(), price, atTop);
    Show(_levelSpeed_text.Get(), std::to_string(level) + " LVL");
    // The tag depends on both upgrades, so changing one can move it to the other: if speed rises
    // from 50 to 90 while count costs 80, the tag goes from 50 to 80. RefreshTag reads the record
    // itself, so the record must already be updated.
    RefreshTag();
}

void BuildUpgrade::RefreshCountPriceAndLevel(int price, int level, bool atTop) {
    // The price and level labels come from the arguments, while the tag is worked out from the
    // record; callers therefore pass that same record's current values.
    countPrice_.Show(_countPrice_text.Get(), price, atTop);
    Show(_levelCount_text.Get(), std::to_string(level) + " LVL");
    RefreshTag();
}

}  // namespace Sandforge
