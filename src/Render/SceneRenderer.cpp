#include "Render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/Graphics/ParticleBurst.h"
#include "Render/BurstBuilder.h"
#include "Render/FigureBuilder.h"
#include "Render/PrimitiveMeshBuilder.h"

namespace Render {
namespace {

// Lighting is worked out per vertex: every face is flat (its corners share its normal),
// so per-pixel work would buy nothing, and software rasterisers and phones pay for every
// per-pixel instruction. The sun is Lambert plus a hemisphere ambient, a Blinn highlight
// scaled by smoothness, emission blending towards the unlit colour, and exponential haze
// towards the sky. Shadow discs are unlit and fade from their centre to their rim.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iSurface;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec3 toCamera = uCameraPosition - world.xyz;
    float haze = 1.0 - exp(-uFogDensity * length(toCamera));
    if (iSurface.w > 0.5) {
        float edge = clamp(length(aPosition.xz) * 2.0, 0.0, 1.0);
        vColor = vec4(iColor.rgb, iColor.a * (1.0 - edge * edge) * (1.0 - haze));
        return;
    }
    // The cofactor matrix carries normals through any scale without an inverse.
    mat3 m = mat3(iModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(cofactor * aNormal) * sign(dot(m[0], cross(m[1], m[2])));
    float diffuse = max(dot(n, uSunDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 lit = iColor.rgb * (1.0 - 0.5 * iSurface.z) * (ambient + uSunColor * diffuse);
    if (iSurface.y > 0.0 && diffuse > 0.0) {
        float highlight = pow(max(dot(n, normalize(uSunDirection + normalize(toCamera))), 0.0),
                              exp2(1.0 + 10.0 * iSurface.y));
        lit += mix(vec3(0.04), iColor.rgb, iSurface.z) * highlight * iSurface.y * uSunColor;
    }
    vec3 color = mix(lit, iColor.rgb, clamp(iSurface.x, 0.0, 1.0));
    vColor = vec4(mix(color, uFogColor, haze), iColor.a);
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Things standing lower than this get their shadow at their feet (on a pad, a marking or
// the navigation mesh's height); higher ones on the floor below.
constexpr float kStandingHeight = 0.3f;
constexpr float kFloorShadowHeight = 0.03f;  // just above the level's floors
constexpr float kFlatHeight = 0.15f;         // pads and markings lie flat and cast none
constexpr float kShadowSpread = 1.3f;        // the disc reaches past the object's outline
constexpr float kShadowGrowth = 0.35f;       // and widens as the object rises
constexpr std::size_t kInitialShadows = 512;
constexpr float kFlatVolume = 1e-6f;  // cubic units: below it a shape is drawn as nothing

/// Half the height and the footprint radius of a shape at scale 1.
struct Extent {
    float halfHeight;
    float radius;
    bool castsShadow;
};

Extent ExtentOf(Platform::PrimitiveShape shape) {
    using Platform::PrimitiveShape;
    switch (shape) {
        case PrimitiveShape::Box: return {0.5f, 0.62f, true};
        case PrimitiveShape::Sphere:
        case PrimitiveShape::Gem:
        case PrimitiveShape::Rock:
        case PrimitiveShape::Crystal: return {0.5f, 0.5f, true};
        case PrimitiveShape::Torus: return {0.15f, 0.5f, true};
        case PrimitiveShape::Crown: return {0.4f, 0.5f, true};
        case PrimitiveShape::Capsule:
        case PrimitiveShape::Cylinder:
        case PrimitiveShape::Character: return {1.0f, 0.5f, true};
        case PrimitiveShape::Pickaxe:
        case PrimitiveShape::Plane: return {0.0f, 0.0f, false};
    }
    return {0.5f, 0.5f, false};
}

}  // namespace

SceneRenderer::SceneRenderer(RenderSettings settings) : settings_(settings), program_(kVertexShader, kFragmentShader) {
    glGenBuffers(1, &instanceBuffer_);
    meshes_.reserve(kMeshKindCount);
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        meshes_.emplace_back(PrimitiveMeshBuilder::Build(static_cast<MeshKind>(kind)), instanceBuffer_);
    }
    shadows_.reserve(kInitialShadows);
    ground_.resize(1);
    viewProjection_ = program_.Location("uViewProjection");
    cameraPosition_ = program_.Location("uCameraPosition");
    sunDirection_ = program_.Location("uSunDirection");
    sunColor_ = program_.Location("uSunColor");
    skyAmbient_ = program_.Location("uSkyAmbient");
    groundAmbient_ = program_.Location("uGroundAmbient");
    fogColor_ = program_.Location("uFogColor");
    fogDensity_ = program_.Location("uFogDensity");
}

SceneRenderer::~SceneRenderer() {
    meshes_.clear();
    glDeleteBuffers(1, &instanceBuffer_);
}

FrameStats SceneRenderer::Draw(const Platform::Engine& engine, const SceneView& view, const ScalePoses& scales,
                               int width, int height) {
    FrameStats stats;
    const glm::vec4 sky = view.sky;
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!IsReady()) return stats;

    Gather(engine, scales);
    stats.itemsDrawn = batches_.InstanceCount();

    program_.Use();
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.eye));
    const glm::vec3 sun = glm::normalize(settings_.sunDirection);
    glUniform3fv(sunDirection_, 1, glm::value_ptr(sun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(settings_.sunColor));
    glUniform3fv(skyAmbient_, 1, glm::value_ptr(settings_.skyAmbient));
    glUniform3fv(groundAmbient_, 1, glm::value_ptr(settings_.groundAmbient));
    glUniform3f(fogColor_, sky.r, sky.g, sky.b);
    glUniform1f(fogDensity_, settings_.fogDensity);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise in a right-handed frame; the left-handed view mirrors them.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);

    // Opaque objects first, so that the ground behind them fails the depth test early.
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        DrawBatch(static_cast<MeshKind>(kind), batches_.Of(static_cast<MeshKind>(kind), false), stats);
    }
    if (settings_.drawGround) {
        const float size = settings_.groundHalfSize;
        const glm::vec3 centre(view.eye.x, settings_.groundHeight, view.eye.z);
        ground_[0] = {glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(size, 1.0f, size)),
                      settings_.groundColor, glm::vec4(0.0f)};
        DrawBatch(MeshKind::Ground, ground_, stats);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Shadows lie on the surface they darken: pulled towards the eye so that they win.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    DrawBatch(MeshKind::Blob, shadows_, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        DrawBatch(static_cast<MeshKind>(kind), batches_.Of(static_cast<MeshKind>(kind), true), stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return stats;
}

void SceneRenderer::Gather(const Platform::Engine& engine, const ScalePoses& scales) {
    batches_.Clear();
    shadows_.clear();
    const double seconds = engine.GetTime().TimeSinceStart();
    for (const Platform::MeshRenderer* renderer : Platform::MeshRenderer::AllEnabled(engine)) {
        AddRenderer(*renderer, scales, seconds);
    }
    for (const Platform::ParticleBurst* burst : Platform::ParticleBurst::AllEnabled(engine)) {
        if (burst->IsFlying()) BurstBuilder::Add(batches_, *burst, burst->Age());
    }
}

void SceneRenderer::AddRenderer(const Platform::MeshRenderer& renderer, const ScalePoses& scales, double seconds) {
    const Platform::Material& material = renderer.MainMaterial();
    if (material.color.a <= 0.0f) return;
    const Platform::Transform& transform = renderer.transform();
    const glm::mat4 model = scales.Apply(transform, transform.LocalToWorld());
    // A shape scaled flat along an axis (an empty backpack, a clip growing in from 0) has
    // no volume, yet its faces would still show as a sheet.
    if (std::abs(glm::determinant(glm::mat3(model))) < kFlatVolume) return;
    const Platform::PrimitiveShape shape = renderer.Shape();
    switch (shape) {
        case Platform::PrimitiveShape::Character:
            FigureBuilder::AddCharacter(
                batches_, model, material,
                Pose::Of(renderer.gameObject().GetComponentInParent<Platform::Animator>(), seconds));
            break;
        case Platform::PrimitiveShape::Pickaxe:
            // A carried pickaxe leaves its place while its character swings it in hand.
            if (Pose::Of(renderer.gameObject().GetComponentInParent<Platform::Animator>(), seconds).swing < 0.0f) {
                FigureBuilder::AddPickaxe(batches_, model, material);
            }
            break;
        default:
            batches_.Add(
                MeshOf(shape), material.color.a < 1.0f,
                {model, material.color, glm::vec4(material.emission, material.smoothness, material.metallic, 0.0f)});
            break;
    }
    const Extent extent = ExtentOf(shape);
    if (settings_.drawShadows && extent.castsShadow) AddShadow(model, extent.halfHeight, extent.radius);
}

void SceneRenderer::AddShadow(const glm::mat4& model, float halfHeight, float radius) {
    const glm::vec3 centre(model[3]);
    const float width = std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
    const float footprint = radius * width;
    if (footprint <= 0.0f || footprint > settings_.shadowMaxRadius) return;
    const float halfExtent = halfHeight * glm::length(glm::vec3(model[1]));
    if (2.0f * halfExtent < kFlatHeight) return;
    const float bottom = centre.y - halfExtent;
    const float surface = bottom < kStandingHeight ? std::max(bottom, kFloorShadowHeight) : kFloorShadowHeight;
    const float height = bottom - surface;
    const float fade = 1.0f - height / settings_.shadowFadeHeight;
    if (fade <= 0.0f) return;
    const float diameter = 2.0f * footprint * kShadowSpread * (1.0f + kShadowGrowth * height);
    const glm::vec3 at(centre.x, surface, centre.z);
    glm::vec4 color = settings_.shadowColor;
    color.a *= fade * fade;
    shadows_.push_back({glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(diameter, 1.0f, diameter)), color,
                        glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)});
}

void SceneRenderer::DrawBatch(MeshKind kind, const std::vector<MeshInstance>& instances, FrameStats& stats) const {
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time: the driver need not wait for the previous batch's draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(),
                 GL_STREAM_DRAW);
    meshes_[static_cast<std::size_t>(kind)].Draw(static_cast<int>(instances.size()));
    ++stats.drawCalls;
}

}  // namespace Render
