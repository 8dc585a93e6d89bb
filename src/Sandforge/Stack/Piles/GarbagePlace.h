#pragma once
// The bin's pile: swallows every item it is given. The item drops a short way toward the
// stack point and is switched off (back to its pool); nothing is counted or listed.

#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

class GarbagePlace : public Stackable {
public:
    /// Accepts every item; a null item is refused (false).
    bool PutObject(StackObject* object) override;
    void Start() override { Init(); }

    static void Describe(Platform::TypeBuilder<GarbagePlace>& b);

private:
    Platform::Routine Drop(Platform::Transform* item);

    float _moveTime = 0.0f;
};

}  // namespace Sandforge
