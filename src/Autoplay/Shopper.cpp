/*
 * Buys one thing at a time by walking to its spot, waiting for the popup there and clicking a
 * button by name. Step keeps one target over many frames: Choose picks it from the shown prices,
 * Buy carries it through, and then the target is cleared and the thumb lifted. The lists are
 * gathered once and hold until Forget, which has to run before the first Step in another scene,
 * because the target, the popups and the spot given up are plain pointers into the scene.
 */
#include "Autoplay/Shopper.h"

#include "Autoplay/JoystickHand.h"
#include "Autoplay/Walker.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/UI/Button.h"
#include "Sandforge/Build/BuildUpgrade.h"
#include "Sandforge/Build/BuyBuild.h"
#include "Sandforge/Build/SimpleFactoryTable.h"
#include "Sandforge/Build/UpgradeFactory.h"
#include "Sandforge/Delivers/Deliver.h"

namespace Autoplay {

namespace {
// Close enough to the middle of a spot: well inside its volume.
constexpr float kOnSpot = 0.4f;

bool Shows(const Platform::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

// Null passes through, so an offer may lack a button; Step drops such an offer before Buy would
// dereference it.
const Platform::GameObject* ObjectOf(const Platform::Button* button) {
    return button != nullptr ? &button->gameObject() : nullptr;
}
}  // namespace

Shopper::Shopper(Platform::Engine& engine, JoystickHand& hand, Walker& walker)
    : engine_(engine), hand_(hand), walker_(walker) {}

// Both kinds of station go into one list through their common BuildView, so Choose compares their
// prices directly. An object with several of these components lands in several lists.
void Shopper::Gather() {
    gathered_ = true;
    engine_.ActiveScene().ForEach([this](Platform::GameObject& object) {
        if (auto* spot = object.GetComponent<Sandforge::UpgradeFactory>()) factoryLevels_.emplace_back(spot);
        if (auto* spot = object.GetComponent<Sandforge::BuyBuild>()) stations_.emplace_back(spot);
        if (auto* spot = object.GetComponent<Sandforge::SimpleFactoryTable>()) stations_.emplace_back(spot);
        if (auto* spot = object.GetComponent<Sandforge::BuildUpgrade>()) carriers_.emplace_back(spot);
        if (auto* carrier = object.GetComponent<Sandforge::Deliver>()) carriersAtWork_.emplace_back(carrier);
    });
    // An entry may be hidden or null; OnlyOpenPopup passes each through Shows, which accepts both.
    for (const Platform::Ref<Sandforge::BuildView>& spot : stations_) popups_.push_back(spot->Popup());
    for (const Platform::Ref<Sandforge::UpgradeFactory>& spot : factoryLevels_) popups_.push_back(spot->Popup());
    for (const Platform::Ref<Sandforge::BuildUpgrade>& spot : carriers_) popups_.push_back(spot->Popup());
}

void Shopper::Forget() {
    gathered_ = false;
    stations_.clear();
    factoryLevels_.clear();
    carriers_.clear();
    carriersAtWork_.clear();
    popups_.clear();
    // givenUpAt_ needs no reset, since Open reads it only for the spot that givenUp_ points at.
    target_ = Offer{};
    givenUp_ = nullptr;
    pressedAt_ = -1.0;
}

Shopper::Offer Shopper::Choose(int money) const {
    // Strictly less, so of two equal prices the one met first stays; an empty best gives way to
    // any real offer.
    auto cheaper = [](const Offer& offer, const Offer& best) {
        return offer.spot != nullptr && (best.spot == nullptr || offer.price < best.price);
    };
    Offer station;
    for (const Platform::Ref<Sandforge::BuildView>& ref : stations_) {
        const Sandforge::BuildView* spot = ref.Get();
        // A spot just given up drops out here as well, so while it is left alone its price does
        // not hold back upgrades either.
        if (spot == nullptr || !Open(&spot->gameObject())) continue;
        const Offer offer{&spot->gameObject(), spot->Popup(), ObjectOf(spot->BuyButton()), spot->ShownPrice()};
        if (cheaper(offer, station)) station = offer;
    }
    // When the money falls short, the station's price is still needed below to judge the upgrade.
    if (station.spot != nullptr && station.price <= money) return station;

    // No station to be had: an upgrade it can pay for now, if it is small beside the next
    // station (saving for that comes first).
    Offer upgrade;
    // A price label that reads "MAX" has nothing more to sell.
    for (const Platform::Ref<Sandforge::UpgradeFactory>& ref : factoryLevels_) {
        const Sandforge::UpgradeFactory* spot = ref.Get();
        if (spot == nullptr || !Open(&spot->gameObject()) || spot->ShowsMax()) continue;
        const Offer offer{&spot->gameObject(), spot->Popup(), ObjectOf(spot->BuyButton()), spot->ShownPrice()};
        if (cheaper(offer, upgrade)) upgrade = offer;
    }
    for (const Platform::Ref<Sandforge::BuildUpgrade>& ref : carriers_) {
        const Sandforge::BuildUpgrade* spot = ref.Get();
        if (spot == nullptr || !Open(&spot->gameObject()) || spot->Record() == nullptr) continue;
        if (!Hired(spot->GetDeliverType())) continue;
        const Sandforge::PriceLabel& speedShown = spot->SpeedPriceShown();
        const Sandforge::PriceLabel& countShown = spot->CountPriceShown();
        const Offer speed{&spot->gameObject(), spot->Popup(), ObjectOf(spot->SpeedButton()), speedShown.Price()};
        const Offer count{&spot->gameObject(), spot->Popup(), ObjectOf(spot->CountButton()), countShown.Price()};
        // Carrying more pays before walking faster.
        if (!countShown.AtMax() && cheaper(count, upgrade)) upgrade = count;
        // At equal prices, say 50 and 50, the count offer taken above stays; speed wins only when
        // cheaper.
        if (!speedShown.AtMax() && cheaper(speed, upgrade)) upgrade = speed;
    }
    // With the next station at 300, an upgrade at 100 passes (100 * 3 = 300) and one at 101 does
    // not (303). Testing just the cheapest upgrade is enough: if it fails on money or on size, a
    // dearer one fails too.
    const bool small = station.spot == nullptr || upgrade.price * kUpgradeShare <= station.price;
    return upgrade.spot != nullptr && upgrade.price <= money && small ? upgrade : Offer{};
}

bool Shopper::Hired(Sandforge::DeliverType kind) const {
    if (kind == Sandforge::DeliverType::Player) return true;
    for (const Platform::Ref<Sandforge::Deliver>& carrier : carriersAtWork_) {
        // The list dates from Gather, so a carrier hired later counts only if its object was
        // already in the scene, inactive, and has since become active.
        if (carrier && carrier->GetDeliverType() == kind && carrier->gameObject().ActiveInHierarchy()) return true;
    }
    return false;
}

bool Shopper::Open(const Platform::GameObject* spot) const {
    if (!Shows(spot)) return false;
    // Only the latest spot given up is remembered: given up at 100 s, it opens again just after
    // 160 s.
    return spot != givenUp_ || engine_.GetTime().TimeSinceStart() - givenUpAt_ > kRetryAfter;
}

bool Shopper::Step(const Sandforge::Deliver& player, int money) {
    if (!gathered_) Gather();
    const double now = engine_.GetTime().TimeSinceStart();
    if (target_.spot == nullptr) {
        target_ = Choose(money);
        if (target_.spot == nullptr || target_.button == nullptr) {
            target_ = Offer{};
            return false;
        }
        // The give-up clock starts at the choice, and the negative press time marks the button as
        // not yet pressed.
        since_ = now;
        pressedAt_ = -1.0;
    }
    if (Buy(player)) {
        target_ = Offer{};
        hand_.Release();
        return false;
    }
    return true;
}

// Runs in phases: walk, wait for the popup, click, then wait kAfterPress. True means the target is
// finished with, whether bought, hidden or given up.
bool Shopper::Buy(const Sandforge::Deliver& player) {
    const double now = engine_.GetTime().TimeSinceStart();
    // Comes before the visibility test, so a spot that disappears on purchase still gets its full
    // wait.
    if (pressedAt_ >= 0.0) return now - pressedAt_ >= kAfterPress;
    if (!Shows(target_.spot)) return true;
    // Counts the wait for the popup as well as the walk, so a popup that stays shut cannot hold
    // the player forever.
    if (now - since_ > kGiveUpSeconds) {
        // Out of reach for now: the rest of the game goes on, and it tries again later.
        givenUp_ = target_.spot;
        givenUpAt_ = now;
        return true;
    }
    if (!walker_.WalkTo(player.transform().Position(), target_.spot->GetTransform().Position(), kOnSpot)) return false;
    if (!Shows(target_.popup) || !OnlyOpenPopup()) return false;
    engine_.GetInput().ClickButton(target_.button->Name());
    pressedAt_ = now;
    return false;
}

bool Shopper::OnlyOpenPopup() const {
    const std::string& name = target_.button->Name();
    for (const Platform::GameObject* popup : popups_) {
        // Spots may share a popup, and the target's own must not block its click.
        if (popup == target_.popup || !Shows(popup)) continue;
        // Another popup still closing would take the same click.
        for (const Platform::Transform* child : popup->GetTransform().Children()) {
            if (child->gameObject().Name() == name) return false;
        }
    }
    return true;
}

}  // namespace Autoplay
