#pragma once
// The cash pile of a cash desk: a vertical pile without a capacity, whose items keep the
// rotation they arrive with. The desk credits the money when cash is taken from it.

#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

class VerticalCashStackPlace : public Stackable {
public:
    /// Accepts every item but null, however many the pile already holds.
    bool PutObject(StackObject* object) override;
    void Start() override { Init(); }
};

}  // namespace Sandforge
