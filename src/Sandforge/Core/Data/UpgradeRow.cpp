/*
 * Names a row's three values for the type builder, each with its allowed range, such as 0 to 1000
 * for holdCount.
 */
#include "Sandforge/Core/Data/UpgradeRow.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void UpgradeRow::Describe(Platform::TypeBuilder<UpgradeRow>& b) {
    b.Field("holdCount", &UpgradeRow::holdCount).Range(0, 1000);
    b.Field("speed", &UpgradeRow::speed).Range(0.0, 100.0);
    b.Field("price", &UpgradeRow::price).Range(0, 1000000000);
}

}  // namespace Sandforge
