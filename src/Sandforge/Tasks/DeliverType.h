#pragma once
// Kind of carrier; decides which upgrade record it uses and which requests it answers.

#include "Platform/Scene/EnumList.h"

#define SANDFORGE_DELIVER_TYPE_VALUES(ENTRY) \
    ENTRY(Player, 0)                         \
    ENTRY(Courier, 1)                        \
    ENTRY(Worker, 2)                         \
    ENTRY(Buyer, 3)                          \
    ENTRY(Seller, 4)

namespace Sandforge {

enum class DeliverType : int { SANDFORGE_DELIVER_TYPE_VALUES(PLATFORM_ENUM_VALUE) };

const Platform::EnumInfo& EnumInfoOf(DeliverType);

}  // namespace Sandforge
