#pragma once
// The bin: a station that takes any item a carrier gives it and disposes of it through
// its GarbagePlace pile. Its lid opens when a carrier walks into the bin's volume and
// closes when the carrier walks out.
/// Lid movements are never cancelled: overlapping ones run side by side and the one
/// stepped last each frame decides the lid's rotation.

#include "Platform/Core/Routine.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Stations/Table.h"

#include <glm/gtc/quaternion.hpp>

namespace Sandforge {

class GarbageTable : public Table {
public:
    static constexpr float kOpenDegrees = 40.0f;
    static constexpr float kClosedDegrees = -4.0f;

    void Start() override;

    static void Describe(Platform::TypeBuilder<GarbageTable>& b);

private:
    void OpenCap();
    void CloseCap();
    Platform::Routine RotateCap(glm::quat target);

    Platform::Ref<Platform::Transform> _cap;
    float _rotateTime = 0.15f;
};

}  // namespace Sandforge
