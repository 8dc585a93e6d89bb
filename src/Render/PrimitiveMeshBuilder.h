#pragma once
// Builds the triangle meshes of the renderer's mesh kinds, at the sizes
// Platform::PrimitiveShape documents, centred on the origin (the plane lies at y = 0).
// Every triangle has its own three vertices with the face's normal: the flat-shaded,
// low-poly look. The blob is a disc of radius 0.5 at y = 0; the ground grid spans -1 to 1.

#include "Render/MeshData.h"
#include "Render/MeshKind.h"

namespace Render {

class PrimitiveMeshBuilder {
public:
    static MeshData Build(MeshKind kind);

private:
    static MeshData Box();
    static MeshData Sphere();
    static MeshData Capsule();
    static MeshData Cylinder();
    static MeshData Plane();
    static MeshData Gem();
    static MeshData Rock();
    static MeshData Torus();
    static MeshData Crown();
    static MeshData Crystal();
    static MeshData Blob();
    static MeshData Ground();
    /// A sphere of radius 0.5 whose upper half is raised by `halfGap` and lower half
    /// lowered by it, joined by a band: the sphere for 0, the capsule for 0.5.
    static MeshData StretchedSphere(float halfGap);
    /// One vertex per triangle corner with the triangle's normal; degenerate triangles go.
    static MeshData Faceted(const MeshData& smooth);
};

}  // namespace Render
