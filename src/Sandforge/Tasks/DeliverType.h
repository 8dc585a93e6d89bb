#pragma once
// Kind of carrier; decides which upgrade record it uses and which requests it answers.

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

enum class DeliverType : int {
    Player = 0,
    Courier = 1,
    Worker = 2,
    Buyer = 3,
    Seller = 4,
};

const Platform::EnumInfo& EnumInfoOf(DeliverType);

}  // namespace Sandforge
