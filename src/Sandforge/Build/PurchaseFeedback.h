#pragma once
// What a purchase sounds and feels like: a station bought rises with a fanfare (and a
// doorbell when workers or sellers come with it), an upgrade with a shorter chime; each
// is a strong haptic pulse. The spots make one when they start and call it after a
// purchase that went through.

#include "Platform/Audio/SoundId.h"

namespace Platform {
class World;
}

namespace Sandforge {

class Table;

class PurchaseFeedback {
public:
    explicit PurchaseFeedback(Platform::World& world);

    /// `station` has just been bought and shown.
    void Bought(const Table& station) const;
    /// A factory level or a carrier upgrade has just been bought.
    void Upgraded() const;

private:
    Platform::World& world_;
    Platform::SoundId purchase_;
    Platform::SoundId upgrade_;
    Platform::SoundId hire_;
};

}  // namespace Sandforge
