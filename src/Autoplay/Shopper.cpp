#include "Autoplay/Shopper.h"

#include <algorithm>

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
#include "Sandforge/Factories/FactoryGlass.h"

namespace Autoplay {

namespace {
// Close enough to the middle of a spot: well inside its volume.
constexpr float kOnSpot = 0.4f;

bool Shows(const Platform::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

const Platform::GameObject* ObjectOf(const Platform::Button* button) {
    return button != nullptr ? &button->gameObject() : nullptr;
}
}  // namespace

Shopper::Shopper(Platform::Engine& engine, JoystickHand& hand, Walker& walker)
    : engine_(engine), hand_(hand), walker_(walker) {}

void Shopper::Gather() {
    gathered_ = true;
    engine_.ActiveScene().ForEach([this](Platform::GameObject& object) {
        if (auto* spot = object.GetComponent<Sandforge::UpgradeFactory>()) factoryLevels_.emplace_back(spot);
        if (auto* spot = object.GetComponent<Sandforge::BuyBuild>()) stations_.emplace_back(spot);
        if (auto* spot = object.GetComponent<Sandforge::SimpleFactoryTable>()) stations_.emplace_back(spot);
        if (auto* spot = object.GetComponent<Sandforge::BuildUpgrade>()) carriers_.emplace_back(spot);
        if (auto* carrier = object.GetComponent<Sandforge::Deliver>()) carriersAtWork_.emplace_back(carrier);
    });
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
    // A factory's level starts afresh on the next site; a carrier's upgrades go along.
    std::erase_if(futile_, [](const std::pair<const void*, Gain>& key) { return key.second == Gain::FactoryCapacity; });
    target_ = Offer{};
    givenUp_ = nullptr;
    pressedAt_ = -1.0;
}

Shopper::Offer Shopper::Choose(int money) const {
    auto cheaper = [](const Offer& offer, const Offer& best) {
        return offer.spot != nullptr && (best.spot == nullptr || offer.price < best.price);
    };
    Offer station;
    for (const Platform::Ref<Sandforge::BuildView>& ref : stations_) {
        const Sandforge::BuildView* spot = ref.Get();
        if (spot == nullptr || !Open(&spot->gameObject())) continue;
        const Offer offer{&spot->gameObject(), spot->Popup(), ObjectOf(spot->BuyButton()), spot->ShownPrice()};
        if (cheaper(offer, station)) station = offer;
    }
    if (station.spot != nullptr && station.price <= money) return station;

    // No station to be had: an upgrade it can pay for now, if it is small beside the next
    // station (saving for that comes first).
    Offer upgrade;
    for (const Platform::Ref<Sandforge::UpgradeFactory>& ref : factoryLevels_) {
        const Sandforge::UpgradeFactory* spot = ref.Get();
        if (spot == nullptr || !Open(&spot->gameObject())) continue;
        const Offer offer{&spot->gameObject(), spot->Popup(), ObjectOf(spot->BuyButton()),
                          spot->ShownPrice(), Gain::FactoryCapacity, spot->Factory()};
        if (!Futile(offer) && cheaper(offer, upgrade)) upgrade = offer;
    }
    for (const Platform::Ref<Sandforge::BuildUpgrade>& ref : carriers_) {
        const Sandforge::BuildUpgrade* spot = ref.Get();
        if (spot == nullptr || !Open(&spot->gameObject()) || spot->Record() == nullptr) continue;
        if (!Hired(spot->GetDeliverType())) continue;
        const Sandforge::LevelManager::PropertyDeliver& record = *spot->Record();
        const Offer speed{&spot->gameObject(), spot->Popup(), ObjectOf(spot->SpeedButton()),
                          record.speedPrice, Gain::Speed, nullptr, &record};
        const Offer count{&spot->gameObject(), spot->Popup(), ObjectOf(spot->CountButton()),
                          record.holdCountPrice, Gain::Capacity, nullptr, &record};
        // Carrying more pays before walking faster.
        if (!Futile(count) && cheaper(count, upgrade)) upgrade = count;
        if (!Futile(speed) && cheaper(speed, upgrade)) upgrade = speed;
    }
    const bool small = station.spot == nullptr || upgrade.price * kUpgradeShare <= station.price;
    return upgrade.spot != nullptr && upgrade.price <= money && small ? upgrade : Offer{};
}

bool Shopper::Hired(Sandforge::DeliverType kind) const {
    if (kind == Sandforge::DeliverType::Player) return true;
    for (const Platform::Ref<Sandforge::Deliver>& carrier : carriersAtWork_) {
        if (carrier && carrier->GetDeliverType() == kind && carrier->gameObject().ActiveInHierarchy()) return true;
    }
    return false;
}

bool Shopper::Open(const Platform::GameObject* spot) const {
    if (!Shows(spot)) return false;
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
        since_ = now;
        pressedAt_ = -1.0;
    }
    if (Buy(player)) {
        if (GaveNothing()) futile_.push_back(FutileKey(target_));
        target_ = Offer{};
        hand_.Release();
        return false;
    }
    return true;
}

bool Shopper::Buy(const Sandforge::Deliver& player) {
    const double now = engine_.GetTime().TimeSinceStart();
    if (pressedAt_ >= 0.0) return now - pressedAt_ >= kAfterPress;
    if (!Shows(target_.spot)) return true;
    if (now - since_ > kGiveUpSeconds) {
        // Out of reach for now: the rest of the game goes on, and it tries again later.
        givenUp_ = target_.spot;
        givenUpAt_ = now;
        return true;
    }
    if (!walker_.WalkTo(player.transform().Position(), target_.spot->GetTransform().Position(), kOnSpot)) return false;
    if (!Shows(target_.popup) || !OnlyOpenPopup()) return false;
    levelBefore_ = LevelOf(target_);
    gainBefore_ = GainOf(target_);
    engine_.GetInput().ClickButton(target_.button->Name());
    pressedAt_ = now;
    return false;
}

int Shopper::LevelOf(const Offer& offer) {
    switch (offer.gain) {
        case Gain::FactoryCapacity: return offer.factory != nullptr ? offer.factory->level : 0;
        case Gain::Capacity: return offer.record->levelCount;
        case Gain::Speed: return offer.record->levelSpeed;
        case Gain::None: break;
    }
    return 0;
}

float Shopper::GainOf(const Offer& offer) {
    switch (offer.gain) {
        case Gain::FactoryCapacity:
            return offer.factory != nullptr ? static_cast<float>(offer.factory->MaxCountProduct.Value()) : 0.0f;
        case Gain::Capacity: return static_cast<float>(offer.record->holdCount);
        case Gain::Speed: return offer.record->speed;
        case Gain::None: break;
    }
    return 0.0f;
}

bool Shopper::GaveNothing() const {
    return target_.gain != Gain::None && pressedAt_ >= 0.0 && LevelOf(target_) > levelBefore_ &&
           GainOf(target_) == gainBefore_;
}

std::pair<const void*, Shopper::Gain> Shopper::FutileKey(const Offer& offer) {
    if (offer.record != nullptr) return {offer.record, offer.gain};
    return {offer.button, offer.gain};
}

bool Shopper::Futile(const Offer& offer) const {
    return std::find(futile_.begin(), futile_.end(), FutileKey(offer)) != futile_.end();
}

bool Shopper::OnlyOpenPopup() const {
    const std::string& name = target_.button->Name();
    for (const Platform::GameObject* popup : popups_) {
        if (popup == target_.popup || !Shows(popup)) continue;
        // Another popup still closing would take the same click.
        for (const Platform::Transform* child : popup->GetTransform().Children()) {
            if (child->gameObject().Name() == name) return false;
        }
    }
    return true;
}

}  // namespace Autoplay
