/*
 * Turns away null and leaves the rest to the base pile's AcceptOntoPile, whose answer it returns.
 */
#include "Sandforge/Stack/Piles/VerticalCashStackPlace.h"

namespace Sandforge {

bool VerticalCashStackPlace::PutObject(StackObject* object) {
    if (object == nullptr) return false;
    return AcceptOntoPile(object, false);
}

}  // namespace Sandforge
