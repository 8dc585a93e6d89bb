#pragma once
// A vertical pile that is never offered items: it only shows its counts. Offering it one
// is a level-design error.

#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

class VerticalUnsortedStackPlace : public Stackable {
public:
    /// Not supported: throws std::logic_error and accepts nothing.
    bool PutObject(StackObject* object) override;
    void Start() override { Init(); }
};

}  // namespace Sandforge
