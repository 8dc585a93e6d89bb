/*
 * Tests for null and for a full pile before AcceptOntoPile, so a refused item never reaches it.
 */
#include "Sandforge/Stack/Piles/VerticalStackPlace.h"

namespace Sandforge {

bool VerticalStackPlace::PutObject(StackObject* object) {
    if (object == nullptr || CurrentCountStack >= MaxCountStack) return false;
    return AcceptOntoPile(object, true);
}

}  // namespace Sandforge
