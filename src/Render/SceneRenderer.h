#pragma once
// Draws the 3D world with OpenGL ES 3.0: the sky, the ground, flat sun shadows, then every enabled MeshRenderer of the engine as its
// primitive in its first material, opaque ones first, then the see-through ones.
/// Reads the scene only. Needs a current GL context from construction to destruction;
/// a frame allocates nothing.

#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include "Platform/Graphics/Material.h"
#include "Platform/Graphics/PrimitiveShape.h"
#include "Render/FrameStats.h"
#include "Render/GpuMesh.h"
#include "Render/RenderSettings.h"
#include "Render/SceneView.h"
#include "Render/ShaderProgram.h"

namespace Platform {
class Engine;
}  // namespace Platform

namespace Render {

class SceneRenderer {
public:
    explicit SceneRenderer(RenderSettings settings = {});

    bool IsReady() const { return program_.IsValid(); }
    const RenderSettings& Settings() const { return settings_; }

    /// Clears the bound framebuffer's `width` x `height` viewport to the sky and draws
    /// `engine`'s scene as `view` sees it.
    /// Returns the draw calls and items drawn (frame times unset).
    FrameStats Draw(const Platform::Engine& engine, const SceneView& view, int width, int height) const;

private:
    enum class Pass { Opaque, Transparent, Shadow };

    void DrawGround() const;
    void DrawRenderers(const Platform::Engine& engine, Pass pass) const;
    void SetMaterial(const Platform::Material& material) const;
    void DrawMesh(Platform::PrimitiveShape shape, const glm::mat4& model, const glm::mat3& normal) const;

    RenderSettings settings_;
    ShaderProgram program_;
    std::vector<GpuMesh> meshes_;  // by PrimitiveShape
    glm::mat4 shadowProjection_;
    mutable FrameStats counts_;
    // Uniform locations, found once.
    GLint model_, normalMatrix_, viewProjection_, cameraPosition_;
    GLint color_, emission_, smoothness_, metallic_;
    GLint sunDirection_, sunColor_, skyAmbient_, groundAmbient_, fogColor_, fogDensity_;
};

}  // namespace Render
