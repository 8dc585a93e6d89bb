#pragma once
// A sink that turns every item reaching it into money: the item flies to the stack point,
// is switched off (back to its pool) and its price is credited when it arrives.

#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

class StackSharedState;

class BuyerStackPlace : public Stackable {
public:
    /// Accepts every item but null; nothing is counted or listed.
    bool PutObject(StackObject* object) override;
    /// Credits the item's price when it is a sellable product; sand and the like give nothing.
    void SellProduct(StackObject* origin);
    void Start() override;

private:
    Platform::Routine Sell(StackObject* item);

    StackSharedState* _data = nullptr;
};

}  // namespace Sandforge
