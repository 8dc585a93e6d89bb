/*
 * Places the object at the target's position plus `_offset`; SetTarget runs the same step, so a
 * new target counts at once.
 */
#include "Sandforge/Presentation/FloatAbove.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void FloatAbove::Describe(Platform::TypeBuilder<FloatAbove>& b) { b.Field("_offset", &FloatAbove::_offset); }

void FloatAbove::LateUpdate() {
    if (const Platform::Transform* target = _target.Get()) transform().SetPosition(target->Position() + _offset);
}

}  // namespace Sandforge
