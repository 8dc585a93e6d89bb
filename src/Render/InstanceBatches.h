#pragma once
// The frame's mesh instances sorted by mesh kind and by whether they are see-through,
// one batch per draw call. Cleared every frame without giving back memory, so a steady
// frame allocates nothing.

#include <array>
#include <vector>

#include "Render/MeshInstance.h"
#include "Render/MeshKind.h"

namespace Render {

class InstanceBatches {
public:
    InstanceBatches();

    void Clear();
    void Add(MeshKind kind, bool seeThrough, const MeshInstance& instance) {
        Batch(kind, seeThrough).push_back(instance);
    }
    const std::vector<MeshInstance>& Of(MeshKind kind, bool seeThrough) const {
        return batches_[Slot(kind, seeThrough)];
    }
    int InstanceCount() const;

private:
    static std::size_t Slot(MeshKind kind, bool seeThrough) {
        return static_cast<std::size_t>(kind) * 2 + (seeThrough ? 1 : 0);
    }
    std::vector<MeshInstance>& Batch(MeshKind kind, bool seeThrough) { return batches_[Slot(kind, seeThrough)]; }

    std::array<std::vector<MeshInstance>, kMeshKindCount * 2> batches_;
};

}  // namespace Render
