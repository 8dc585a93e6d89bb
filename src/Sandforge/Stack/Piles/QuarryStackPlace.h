#pragma once
// The quarry's endless source: every typed look-up hands out a fresh item from the scene
// pool. It lists nothing and receives nothing; each hand-over out of it counts it down,
// so its count goes below zero.

#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

class StackSharedState;

class QuarryStackPlace : public Stackable {
public:
    using Stackable::GetProduct;

    /// Not supported: throws std::logic_error and accepts nothing.
    bool PutObject(StackObject* object) override;
    /// A new item of `type` from the scene pool (switched on); the type needs a template there.
    StackObject* GetProduct(ProductType type) override;
    void Start() override;

private:
    StackSharedState* _data = nullptr;
};

}  // namespace Sandforge
