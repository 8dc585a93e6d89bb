#pragma once
// The moment a pickaxe swing lands: the effect plays, and the station the carrier faces
// (its look-ahead's ray names it) is asked for one piece of sand into the backpack, as a
// hit, when the carrier stands at it. The hit animation calls GetResources at its moment
// of impact; it is the only way a quarry gives sand.
/// Lives on the animator's object so that the clip's event reaches it.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class Deliver;
class Pickaxe;
class RaycastPlayer;

class PickaxeHit final : public Platform::Component {
public:
    void GetResources();

    static void Describe(Platform::TypeBuilder<PickaxeHit>& b);

private:
    Platform::Ref<Pickaxe> _pickaxe;
    Platform::Ref<Deliver> _deliver;
    Platform::Ref<RaycastPlayer> _raycast;
};

}  // namespace Sandforge
