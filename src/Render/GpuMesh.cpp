/*
 * Records a mesh's buffers and attribute layout in a vertex array once, so that drawing needs only
 * one bind and one call. Shape data comes from buffers the mesh owns and is uploaded once;
 * per-instance data is read from the shared instance buffer, which is referred to but never
 * deleted here. The layout must match MeshVertex, MeshInstance and the scene shader's locations.
 */
#include "Render/GpuMesh.h"

#include <cstddef>
#include <utility>

#include "Render/MeshInstance.h"

namespace Render {
namespace {

// Attribute locations of the scene shader.
constexpr GLuint kModelLocation = 2;
// The matrix fills locations 2 to 5, so the colour starts at 6.
constexpr GLuint kColorLocation = 6;
constexpr GLuint kSurfaceLocation = 7;

// A vertex attribute's offset in its buffer, which OpenGL takes as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's convention
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& data, GLuint instanceBuffer) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records this binding, so it must already be bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Indices are 16 bits wide, matching GL_UNSIGNED_SHORT in Draw.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(offsetof(MeshVertex, normal)));
    // Each attribute pointer keeps the buffer bound when it is set, so the switch must come after
    // the vertex attributes and before the instance ones.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The model matrix takes four attribute slots, one per column.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelLocation + column);
        glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              BufferOffset(offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(kModelLocation + column, 1);
    }
    glEnableVertexAttribArray(kColorLocation);
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          BufferOffset(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(kColorLocation, 1);
    glEnableVertexAttribArray(kSurfaceLocation);
    glVertexAttribPointer(kSurfaceLocation, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          BufferOffset(offsetof(MeshInstance, surface)));
    glVertexAttribDivisor(kSurfaceLocation, 1);
    // Unbound so that a later index buffer binding cannot change this mesh.
    glBindVertexArray(0);
}

// The source is left with zero names, so its destructor deletes nothing and the buffers have one
// owner.
GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      indexBuffer_(std::exchange(other.indexBuffer_, 0)),
      indexCount_(std::exchange(other.indexCount_, 0)) {}

GpuMesh::~GpuMesh() {
    if (vertexArray_ == 0) return;
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GpuMesh::Draw(int instances) const {
    glBindVertexArray(vertexArray_);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, instances);
}

}  // namespace Render
