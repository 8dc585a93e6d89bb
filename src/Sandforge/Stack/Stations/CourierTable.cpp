/*
 * Sets the order table's starting capacity and values the goods on its pile. ProductsValue
 * recomputes the sum from the pile's items on each call, so there is no running total to keep in
 * step.
 */
#include "Sandforge/Stack/Stations/CourierTable.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Products/GlassProduct.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

void CourierTable::Describe(Platform::TypeBuilder<CourierTable>& b) {
    b.Field("_maxCount", &CourierTable::_maxCount).Range(0, 1000);
}

void CourierTable::Start() {
    Init();
    if (_maxCount > 0) SetMaxCountStack(_maxCount);
}

int CourierTable::ProductsValue() const {
    const Stackable* pile = StackPlace();
    if (pile == nullptr) return 0;
    // Summed in a wider type so that the total can pass the int range before it is clamped.
    long long value = 0;
    for (StackObject* item : pile->Stacks) {
        if (const auto* product = dynamic_cast<const GlassProduct*>(item->Product())) value += product->price;
    }
    // Three products at 1000000000 each sum to 3000000000 and are reported as 2147483647.
    return value > 2147483647LL ? 2147483647 : static_cast<int>(value);
}

}  // namespace Sandforge
