#pragma once
// What a station sees of a carrier: only that the object is one (the bin opens its lid for
// carriers). Deliver implements it; stations sit in a lower folder than the carriers.

namespace Sandforge {

class Carrier {
protected:
    virtual ~Carrier() = default;
};

}  // namespace Sandforge
