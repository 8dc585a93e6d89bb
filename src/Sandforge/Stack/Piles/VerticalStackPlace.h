#pragma once
// The ordinary visible pile with a capacity: carriers' hand stacks and station piles. An
// accepted item flies to the stack point, then settles on top of the pile and is aligned
// with the place.

#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

class VerticalStackPlace : public Stackable {
public:
    /// Refuses a null item and a full pile (items still flying in count).
    bool PutObject(StackObject* object) override;
    void Start() override { Init(); }
};

}  // namespace Sandforge
