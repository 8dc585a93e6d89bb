#pragma once
// What a station sees of a carrier: that the object is one (the bin opens its lid for
// carriers), whether it is the player's (only the player collects a cash desk's cash) and
// whether it is a buyer (only a buyer pays at a cash desk). Deliver implements it; stations
// sit in a lower folder than the carriers.

namespace Sandforge {

class Carrier {
public:
    virtual bool IsPlayer() const { return false; }
    virtual bool IsBuyer() const { return false; }

protected:
    virtual ~Carrier() = default;
};

}  // namespace Sandforge
