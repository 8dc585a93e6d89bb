#pragma once
// A pile laid out on shelf positions, one item per position, instead of stacked up. The
// position an accepted item goes to is given by the count when its routine starts, not by
// which positions are free: an item taken from the middle leaves a hole the next one does
// not fill.
/// `_pointsForProducts` must hold at least MaxCountStack positions.

#include <vector>

#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

class ShelfStackPlace : public Stackable {
public:
    /// Refuses null and a full shelf; switches a switched-off item on.
    bool PutObject(StackObject* object) override;

    static void Describe(Platform::TypeBuilder<ShelfStackPlace>& b);

private:
    Platform::Routine PlaceOnShelf(StackObject* item);

    std::vector<Platform::Ref<Platform::Transform>> _pointsForProducts;
};

}  // namespace Sandforge
