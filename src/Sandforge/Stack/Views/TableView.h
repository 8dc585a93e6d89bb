#pragma once
// A station's world-space canvas that shows no counts (a sign, a price board): it only
// takes the main camera when it starts.
/// Never a Stackable's view: RefreshValue throws std::logic_error.

#include "Sandforge/Stack/Piles/Viewable.h"

namespace Sandforge {

class TableView final : public Viewable {
public:
    void Start() override { Init(); }
    void RefreshValue(int currentValue, int maxValue) override;
};

}  // namespace Sandforge
