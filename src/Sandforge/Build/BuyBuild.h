#pragma once
// The purchase spot of a station: shows the station's price; buying it shows the station
// with its appearance animation, hides the spot and tells the level (BUY_BUILDING). A
// station bought in an earlier run is shown at the start, without the animation.

#include <optional>

#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Build/Building.h"
#include "Sandforge/Build/Shop.h"

namespace Sandforge {

class BuyBuild final : public Building {
public:
    void Start() override;
    void Buy() override;

    static void Describe(Platform::TypeBuilder<BuyBuild>&);

private:
    std::optional<Shop> shop_;  // made when the spot starts
};

}  // namespace Sandforge
