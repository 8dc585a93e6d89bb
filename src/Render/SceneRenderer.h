#pragma once
// Draws the 3D world with OpenGL ES 3.0: the sky, every enabled MeshRenderer of the
// engine as its shape in its first material (composed shapes as their parts, posed by
// their animator; objects scaled in or out by their animator's clip), the ground, soft
// round shadows, then the see-through instances. Instances are gathered into one batch
// per mesh and blend, so the draw calls stay the same however many items lie about.
/// Reads the scene only. Needs a current GL context from construction to destruction;
/// a steady frame allocates nothing.

#include <vector>

#include <GLES3/gl3.h>

#include "Render/FrameStats.h"
#include "Render/GpuMesh.h"
#include "Render/InstanceBatches.h"
#include "Render/RenderSettings.h"
#include "Render/ScalePoses.h"
#include "Render/SceneView.h"
#include "Render/ShaderProgram.h"

namespace Platform {
class Engine;
class MeshRenderer;
}  // namespace Platform

namespace Render {

class SceneRenderer {
public:
    explicit SceneRenderer(RenderSettings settings = {});
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    bool IsReady() const { return program_.IsValid(); }
    const RenderSettings& Settings() const { return settings_; }

    /// Clears the bound framebuffer's `width` x `height` viewport to the sky and draws
    /// `engine`'s scene as `view` sees it, objects scaled by `scales` (collected for this
    /// frame). Returns the draw calls and items drawn.
    FrameStats Draw(const Platform::Engine& engine, const SceneView& view, const ScalePoses& scales, int width,
                    int height);

private:
    void Gather(const Platform::Engine& engine, const ScalePoses& scales);
    void AddRenderer(const Platform::MeshRenderer& renderer, const ScalePoses& scales, double seconds);
    void AddShadow(const glm::mat4& model, float halfHeight, float radius);
    /// Draws one batch; counts it in `stats` when it is not empty.
    void DrawBatch(MeshKind kind, const std::vector<MeshInstance>& instances, FrameStats& stats) const;

    RenderSettings settings_;
    ShaderProgram program_;
    GLuint instanceBuffer_ = 0;
    std::vector<GpuMesh> meshes_;  // by MeshKind
    InstanceBatches batches_;
    std::vector<MeshInstance> shadows_;
    std::vector<MeshInstance> ground_;
    // Uniform locations, found once.
    GLint viewProjection_, cameraPosition_;
    GLint sunDirection_, sunColor_, skyAmbient_, groundAmbient_, fogColor_, fogDensity_;
};

}  // namespace Render
