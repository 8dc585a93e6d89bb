#pragma once
// Builds the triangle meshes of the built-in primitive shapes, at the sizes
// Platform::PrimitiveShape documents, centred on the origin (the plane lies at y = 0).

#include "Platform/Graphics/PrimitiveShape.h"
#include "Render/MeshData.h"

namespace Render {

class PrimitiveMeshBuilder {
public:
    static MeshData Build(Platform::PrimitiveShape shape);

private:
    static MeshData Box();
    static MeshData Sphere();
    static MeshData Capsule();
    static MeshData Cylinder();
    static MeshData Plane();
    /// A sphere of radius 0.5 whose upper half is raised by `halfGap` and lower half
    /// lowered by it, joined by a band: the sphere for 0, the capsule for 0.5.
    static MeshData StretchedSphere(float halfGap);
};

}  // namespace Render
