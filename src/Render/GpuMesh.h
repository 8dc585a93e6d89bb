#pragma once
// A mesh uploaded to OpenGL ES: a vertex array with its vertex and index buffers, whose
// per-instance attributes (MeshInstance) come from a buffer that the renderer fills each
// frame, so that one call draws every instance.
/// Needs a current GL context from construction to destruction; move-only.

#include <GLES3/gl3.h>

#include "Render/MeshData.h"

namespace Render {

class GpuMesh {
public:
    /// `instanceBuffer` holds MeshInstance records while the mesh is drawn.
    GpuMesh(const MeshData& data, GLuint instanceBuffer);
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&&) = delete;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    /// Draws `instances` copies from the start of the instance buffer; the caller has set
    /// the program and its uniforms.
    void Draw(int instances) const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace Render
