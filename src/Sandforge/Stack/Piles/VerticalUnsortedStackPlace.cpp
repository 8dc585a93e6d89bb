/*
 * Answers an offered item with an exception, not with the false that a full pile gives.
 */
#include "Sandforge/Stack/Piles/VerticalUnsortedStackPlace.h"

#include <stdexcept>

namespace Sandforge {

bool VerticalUnsortedStackPlace::PutObject(StackObject*) {
    throw std::logic_error("VerticalUnsortedStackPlace.PutObject is not implemented");
}

}  // namespace Sandforge
