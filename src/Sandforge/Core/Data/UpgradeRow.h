#pragma once
// One row of a carrier kind's upgrade table: what a level gives (the capacity of each of the
// carrier's two stacks, its speed) and what the next level costs. The last row of a table is
// its top: higher levels give the same, and its price is unused.

#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

struct UpgradeRow {
    int holdCount = 0;
    float speed = 0.0f;
    int price = 0;

    static void Describe(Platform::TypeBuilder<UpgradeRow>& b);
};

}  // namespace Sandforge
