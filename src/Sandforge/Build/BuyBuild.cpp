/*
 * Sells one station through Shop::BuyTable and swaps the spot for it only when the payment went
 * through.
 */
#include "Sandforge/Build/BuyBuild.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Build/PriceTag.h"

namespace Sandforge {

void BuyBuild::Describe(Platform::TypeBuilder<BuyBuild>&) {}

void BuyBuild::Start() {
    Init();
    shop_.emplace(GetWorld());
    if (Table* table = GetTable()) {
        RefreshPrice(table->Price());
        if (PriceTag* tag = Tag()) tag->ShowStation(*table);
    }
    // Does not go through ShowBought, so a station already owned appears without sound or message.
    EnableTable();
}

void BuyBuild::Buy() {
    Table* table = GetTable();
    if (table != nullptr && shop_ && shop_->BuyTable(*table)) ShowBought();
}

}  // namespace Sandforge
