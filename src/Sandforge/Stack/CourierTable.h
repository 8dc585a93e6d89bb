#pragma once
// The courier's order table: a plain station the player fills with the ordered product;
// the courier reads its count, pays what lies on it and unloads it.

#include "Sandforge/Stack/Table.h"

namespace Sandforge {

class CourierTable : public Table {
public:
    void Start() override { Init(); }

    /// The summed price of the products lying on the pile (items still flying in excluded).
    int ProductsValue() const;
};

}  // namespace Sandforge
