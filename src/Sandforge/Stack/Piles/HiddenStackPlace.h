#pragma once
// A pile kept out of sight: each accepted item flies in an arc into the stack point and is
// parked below the floor; an item taken out is put back at the stack point first, so its
// next flight starts there. It holds one item more than its capacity.

#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

class HiddenStackPlace : public Stackable {
public:
    /// Where hidden items wait, three units below the world origin.
    static constexpr glm::vec3 kParking{0.0f, -3.0f, 0.0f};

    void Start() override { Init(); }
    /// Refuses null and a count already above the capacity; lists the item at once and
    /// leaves a switched-off item switched off.
    bool PutObject(StackObject* object) override;
    void RemoveObject(StackObject* stackObject, bool isSorted) override;

    static void Describe(Platform::TypeBuilder<HiddenStackPlace>& b);

private:
    Platform::Routine Hide(StackObject* item);

    /// World units: the height scale of the arc.
    float _height = 0.0f;
};

}  // namespace Sandforge
