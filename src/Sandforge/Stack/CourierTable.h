#pragma once
// The courier's order table: a plain station the player fills with the ordered product;
// the courier reads its count and unloads it.

#include "Sandforge/Stack/Table.h"

namespace Sandforge {

class CourierTable : public Table {
public:
    void Start() override { Init(); }

};

}  // namespace Sandforge
