/*
 * Numbers component classes from 0 upwards, shared by the whole process.
 */
#include "Platform/Core/EnabledLists.h"

namespace Platform {

std::size_t EnabledLists::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

}  // namespace Platform
