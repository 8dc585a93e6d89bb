#pragma once
// The courier's order table: a plain station the player fills with the ordered product;
// the courier reads its count, pays what lies on it and unloads it. Each order sets its
// capacity; until the first one it has `_maxCount`, so that an empty station does not
// count as a filled order when the courier checks it at start-up.

#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

class CourierTable : public Table {
public:
    void Start() override;

    /// The summed price of the products lying on the pile (items still flying in excluded).
    int ProductsValue() const;

    static void Describe(Platform::TypeBuilder<CourierTable>& b);

private:
    /// The capacity before the first order; 0 keeps the pile's own.
    int _maxCount = 0;
};

}  // namespace Sandforge
