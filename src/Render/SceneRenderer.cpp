#include "Render/SceneRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Platform/Engine/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Render/PrimitiveMeshBuilder.h"

namespace Render {
namespace {

const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Lambert sun plus a hemisphere ambient, a Blinn highlight scaled by smoothness, emission
// blending towards the unlit colour, and exponential haze towards the sky. The highlight
// is skipped for matte surfaces: software rasterisers pay for every per-pixel instruction.
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
uniform vec3 uCameraPosition;
uniform vec4 uColor;
uniform float uEmission;
uniform float uSmoothness;
uniform float uMetallic;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uSunDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 lit = uColor.rgb * (1.0 - 0.5 * uMetallic) * (ambient + uSunColor * diffuse);
    if (uSmoothness > 0.0 && diffuse > 0.0) {
        vec3 toCamera = normalize(uCameraPosition - vWorld);
        float highlight = pow(max(dot(n, normalize(uSunDirection + toCamera)), 0.0), exp2(1.0 + 10.0 * uSmoothness));
        lit += mix(vec3(0.04), uColor.rgb, uMetallic) * highlight * uSmoothness * uSunColor;
    }
    vec3 color = mix(lit, uColor.rgb, clamp(uEmission, 0.0, 1.0));
    float haze = 1.0 - exp(-uFogDensity * length(uCameraPosition - vWorld));
    fragColor = vec4(mix(color, uFogColor, haze), uColor.a);
}
)";

// Flattens points onto the plane y = height along the sun direction `d` (towards the sun).
glm::mat4 ShadowProjection(glm::vec3 d, float height) {
    d.y = std::max(d.y, 0.05f);  // a sun at the horizon would stretch shadows to infinity
    glm::mat4 m(1.0f);
    m[1] = glm::vec4(-d.x / d.y, 0.0f, -d.z / d.y, 0.0f);
    m[3] = glm::vec4(d.x / d.y * height, height, d.z / d.y * height, 1.0f);
    return m;
}

constexpr float kShadowLift = 0.01f;  // above the ground so the shadow wins the depth test

}  // namespace

SceneRenderer::SceneRenderer(RenderSettings settings)
    : settings_(settings),
      program_(kVertexShader, kFragmentShader),
      shadowProjection_(ShadowProjection(glm::normalize(settings.sunDirection), settings.groundHeight + kShadowLift)) {
    for (const Platform::PrimitiveShape shape :
         {Platform::PrimitiveShape::Box, Platform::PrimitiveShape::Sphere, Platform::PrimitiveShape::Capsule,
          Platform::PrimitiveShape::Cylinder, Platform::PrimitiveShape::Plane}) {
        meshes_.emplace_back(PrimitiveMeshBuilder::Build(shape));
    }
    model_ = program_.Location("uModel");
    normalMatrix_ = program_.Location("uNormalMatrix");
    viewProjection_ = program_.Location("uViewProjection");
    cameraPosition_ = program_.Location("uCameraPosition");
    color_ = program_.Location("uColor");
    emission_ = program_.Location("uEmission");
    smoothness_ = program_.Location("uSmoothness");
    metallic_ = program_.Location("uMetallic");
    sunDirection_ = program_.Location("uSunDirection");
    sunColor_ = program_.Location("uSunColor");
    skyAmbient_ = program_.Location("uSkyAmbient");
    groundAmbient_ = program_.Location("uGroundAmbient");
    fogColor_ = program_.Location("uFogColor");
    fogDensity_ = program_.Location("uFogDensity");
}

FrameStats SceneRenderer::Draw(const Platform::Engine& engine, const SceneView& view, int width, int height) const {
    counts_ = FrameStats{};
    const glm::vec4 sky = view.sky;
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!IsReady()) return counts_;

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

    if (settings_.drawGround) DrawGround();
    if (settings_.drawShadows) {
        // Each pixel darkens once, however many shadows overlap on it.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glDisable(GL_CULL_FACE);  // flattened meshes face either way
        DrawRenderers(engine, Pass::Shadow);
        glEnable(GL_CULL_FACE);
        glDisable(GL_STENCIL_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    DrawRenderers(engine, Pass::Opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawRenderers(engine, Pass::Transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return counts_;
}

void SceneRenderer::DrawGround() const {
    Platform::Material ground;
    ground.color = settings_.groundColor;
    ground.smoothness = 0.0f;
    SetMaterial(ground);
    const float scale = settings_.groundHalfSize / 5.0f;  // the plane primitive is 10 m wide
    const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, settings_.groundHeight, 0.0f)),
                                       glm::vec3(scale, 1.0f, scale));
    DrawMesh(Platform::PrimitiveShape::Plane, model, glm::mat3(1.0f));
}

void SceneRenderer::DrawRenderers(const Platform::Engine& engine, Pass pass) const {
    if (pass == Pass::Shadow) {
        Platform::Material shadow;
        shadow.color = settings_.shadowColor;
        shadow.emission = 1.0f;
        shadow.smoothness = 0.0f;
        SetMaterial(shadow);
    }
    for (const Platform::MeshRenderer* renderer : Platform::MeshRenderer::AllEnabled(engine)) {
        const Platform::Material& material = renderer->MainMaterial();
        const bool seeThrough = material.color.a < 1.0f;
        const glm::mat4 model = renderer->transform().LocalToWorld();
        switch (pass) {
            case Pass::Opaque:
            case Pass::Transparent:
                if (seeThrough != (pass == Pass::Transparent)) continue;
                SetMaterial(material);
                DrawMesh(renderer->Shape(), model, glm::inverseTranspose(glm::mat3(model)));
                break;
            case Pass::Shadow:
                // The flattening has no inverse; shadows are unlit, so any normal will do.
                if (renderer->Shape() == Platform::PrimitiveShape::Plane || material.color.a <= 0.0f) continue;
                DrawMesh(renderer->Shape(), shadowProjection_ * model, glm::mat3(1.0f));
                break;
        }
    }
}

void SceneRenderer::SetMaterial(const Platform::Material& material) const {
    glUniform4fv(color_, 1, glm::value_ptr(material.color));
    glUniform1f(emission_, material.emission);
    glUniform1f(smoothness_, material.smoothness);
    glUniform1f(metallic_, material.metallic);
}

void SceneRenderer::DrawMesh(Platform::PrimitiveShape shape, const glm::mat4& model, const glm::mat3& normal) const {
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normal));
    meshes_[static_cast<std::size_t>(shape)].Draw();
    ++counts_.drawCalls;
    ++counts_.itemsDrawn;
}

}  // namespace Render
