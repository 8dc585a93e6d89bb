#pragma once
// A mesh uploaded to OpenGL ES: a vertex array with its vertex and index buffers.
/// Needs a current GL context from construction to destruction; move-only.

#include <GLES3/gl3.h>

#include "Render/MeshData.h"

namespace Render {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&&) = delete;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    /// Draws every triangle; the caller has set the program and its uniforms.
    void Draw() const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace Render
