#pragma once
// The moment a pickaxe swing lands: the effect plays, and the first station the carrier
// stands at is asked for one piece of sand into the backpack, as a hit. The hit animation
// calls GetResources at its moment of impact; it is the only way a quarry gives sand.
/// Lives on the animator's object so that the clip's event reaches it.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Sandforge {

class Deliver;
class Pickaxe;

class PickaxeHit final : public Platform::Component {
public:
    void GetResources();

    static void Describe(Platform::TypeBuilder<PickaxeHit>& b);

private:
    Platform::Ref<Pickaxe> _pickaxe;
    Platform::Ref<Deliver> _deliver;
};

}  // namespace Sandforge
