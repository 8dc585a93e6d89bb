#pragma once
// The in-world display of a pile's counts (a counter label, a fill bar, ...). A Stackable
// may have one; it is told the current and maximum count whenever either changes.

#include "Platform/Core/Component.h"

namespace Sandforge {

class Viewable : public Platform::Component {
public:
    virtual void RefreshValue(int currentValue, int maxValue) = 0;
};

}  // namespace Sandforge
