#pragma once
// Makes border arrows for a user that points at something (the courier, the tutorial), so
// the user needs no template paths of its own.

namespace Sandforge {

class BorderArrow;

class IBorderArrowFactory {
public:
    virtual ~IBorderArrowFactory() = default;
    /// A new plain arrow; null when its template cannot be loaded.
    virtual BorderArrow* CreateArrow() = 0;
};

}  // namespace Sandforge
