/*
 * Reserves, empties and counts the per-mesh batches; clearing keeps each vector's capacity for the
 * next frame.
 */
#include "Render/InstanceBatches.h"

namespace Render {

namespace {
// Instances per batch before its vector first has to grow.
constexpr std::size_t kInitialCapacity = 256;
}  // namespace

InstanceBatches::InstanceBatches() {
    for (std::vector<MeshInstance>& batch : batches_) batch.reserve(kInitialCapacity);
}

void InstanceBatches::Clear() {
    for (std::vector<MeshInstance>& batch : batches_) batch.clear();
}

int InstanceBatches::InstanceCount() const {
    std::size_t count = 0;
    for (const std::vector<MeshInstance>& batch : batches_) count += batch.size();
    return static_cast<int>(count);
}

}  // namespace Render
