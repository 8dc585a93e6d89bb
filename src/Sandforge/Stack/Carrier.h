#pragma once
// What a station sees of a carrier: that the object is one (the bin opens its lid for
// carriers), and whether it is the player's (only the player collects a cash desk's cash).
// Deliver implements it; stations sit in a lower folder than the carriers.

namespace Sandforge {

class Carrier {
public:
    virtual bool IsPlayer() const { return false; }

protected:
    virtual ~Carrier() = default;
};

}  // namespace Sandforge
