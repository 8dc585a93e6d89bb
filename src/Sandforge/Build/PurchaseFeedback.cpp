/*
 * Plays the sound and the haptic pulse of a purchase. The constructor finds the three sounds by
 * name once and keeps their ids. It also keeps a reference to the world, which must outlive this
 * object.
 */
#include "Sandforge/Build/PurchaseFeedback.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Haptics/Haptics.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Sound/SoundNames.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

PurchaseFeedback::PurchaseFeedback(Platform::World& world)
    : world_(world),
      purchase_(world.GetAudio().Find(SoundNames::kPurchase)),
      upgrade_(world.GetAudio().Find(SoundNames::kUpgrade)),
      hire_(world.GetAudio().Find(SoundNames::kHire)) {}

void PurchaseFeedback::Bought(const Table& station) const {
    Platform::AudioSystem& audio = world_.GetAudio();
    audio.Play(purchase_);
    // A staff room brings its worker and seller along.
    const Deliver* carrier = station.gameObject().GetComponentInChildren<Deliver>();
    // Only the one carrier returned by the search decides. A station with no carrier, or with one
    // of another kind, gets the fanfare alone.
    if (carrier != nullptr &&
        (carrier->GetDeliverType() == DeliverType::Worker || carrier->GetDeliverType() == DeliverType::Seller)) {
        audio.Play(hire_);
    }
    world_.GetHaptics().Pulse(Platform::HapticPulse::Strong);
}

void PurchaseFeedback::Upgraded() const {
    world_.GetAudio().Play(upgrade_);
    world_.GetHaptics().Pulse(Platform::HapticPulse::Strong);
}

}  // namespace Sandforge
