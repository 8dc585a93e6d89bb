/*
 * Poses a character by turning a few numbers (walk phase, hold, vacuum, swing) into joint angles,
 * then the angles into one matrix per joint, and hangs a fixed table of parts on those matrices.
 * Each part becomes one mesh instance in the batches. The pickaxe is built in its own space, so it
 * can be added alone or hung on the right hand's matrix during a swing. Nothing is remembered
 * between calls: the pose alone decides the picture.
 */
#include "Render/FigureBuilder.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Render {
namespace {

// The values index the frames array in AddCharacter, so both must keep the same order.
enum class Joint { Body, LeftShoulder, RightShoulder, LeftHip, RightHip };
enum class Paint { Shirt, Sleeve, Skin, Hair, Eye, Trousers };

// The centre is given in the figure's space with the limbs hanging straight, not relative to the
// joint, since Hinge takes the pivot off again. The size is the full extent: a leg 0.8 high
// centred at y = -0.6 reaches from the hip at -0.2 to the feet at -1.
struct Part {
    MeshKind mesh;
    glm::vec3 centre;
    glm::vec3 size;
    Joint joint;
    Paint paint;
};

// The figure stands in the capsule's space: feet at y = -1, top of the head at 1, +Z ahead.
constexpr glm::vec3 kLeftShoulder{-0.4f, 0.48f, 0.0f};
constexpr glm::vec3 kRightShoulder{0.4f, 0.48f, 0.0f};
constexpr glm::vec3 kLeftHip{-0.15f, -0.2f, 0.0f};
constexpr glm::vec3 kRightHip{0.15f, -0.2f, 0.0f};
constexpr float kArmLength = 0.62f;  // shoulder to the middle of the hand

constexpr Part kParts[] = {
    {MeshKind::Box, {0.0f, 0.17f, 0.0f}, {0.6f, 0.72f, 0.36f}, Joint::Body, Paint::Shirt},
    {MeshKind::Box, {0.0f, 0.77f, 0.0f}, {0.44f, 0.42f, 0.42f}, Joint::Body, Paint::Skin},
    {MeshKind::Box, {0.0f, 0.98f, -0.03f}, {0.48f, 0.1f, 0.47f}, Joint::Body, Paint::Hair},
    {MeshKind::Box, {-0.1f, 0.8f, 0.215f}, {0.07f, 0.08f, 0.02f}, Joint::Body, Paint::Eye},
    {MeshKind::Box, {0.1f, 0.8f, 0.215f}, {0.07f, 0.08f, 0.02f}, Joint::Body, Paint::Eye},
    {MeshKind::Box, {-0.4f, 0.2f, 0.0f}, {0.17f, 0.56f, 0.2f}, Joint::LeftShoulder, Paint::Sleeve},
    {MeshKind::Box, {-0.4f, 0.48f - kArmLength, 0.0f}, {0.15f, 0.13f, 0.17f}, Joint::LeftShoulder, Paint::Skin},
    {MeshKind::Box, {0.4f, 0.2f, 0.0f}, {0.17f, 0.56f, 0.2f}, Joint::RightShoulder, Paint::Sleeve},
    {MeshKind::Box, {0.4f, 0.48f - kArmLength, 0.0f}, {0.15f, 0.13f, 0.17f}, Joint::RightShoulder, Paint::Skin},
    {MeshKind::Box, {-0.15f, -0.6f, 0.0f}, {0.26f, 0.8f, 0.3f}, Joint::LeftHip, Paint::Trousers},
    {MeshKind::Box, {0.15f, -0.6f, 0.0f}, {0.26f, 0.8f, 0.3f}, Joint::RightHip, Paint::Trousers},
};

constexpr glm::vec4 kSkin{0.96f, 0.76f, 0.6f, 1.0f};
constexpr glm::vec4 kHair{0.28f, 0.18f, 0.1f, 1.0f};
constexpr glm::vec4 kEye{0.08f, 0.08f, 0.1f, 1.0f};
constexpr glm::vec4 kTrousers{0.22f, 0.24f, 0.33f, 1.0f};
constexpr glm::vec4 kWood{0.55f, 0.35f, 0.18f, 1.0f};
constexpr glm::vec4 kSteel{0.62f, 0.65f, 0.7f, 1.0f};

// Swing keys: wind up over the head, strike down in front, come back.
constexpr float kWindUpEnd = 0.45f;
// The strike takes 0.15 of the swing against 0.45 for the wind-up, which makes it look like a
// blow.
constexpr float kStrikeEnd = 0.6f;
constexpr float kRaised = -2.7f;
constexpr float kStruck = -0.6f;
constexpr float kToolBend = 0.4f;

// Every colour takes the shirt's alpha, so a see-through figure is equally see-through all over.
// Sleeves are a darker shirt, which sets the arms off from the body.
glm::vec4 ColorOf(Paint paint, glm::vec4 shirt) {
    switch (paint) {
        case Paint::Shirt: return shirt;
        case Paint::Sleeve: return glm::vec4(glm::vec3(shirt) * 0.85f, shirt.a);
        case Paint::Skin: return glm::vec4(glm::vec3(kSkin), shirt.a);
        case Paint::Hair: return glm::vec4(glm::vec3(kHair), shirt.a);
        case Paint::Eye: return glm::vec4(glm::vec3(kEye), shirt.a);
        case Paint::Trousers: return glm::vec4(glm::vec3(kTrousers), shirt.a);
    }
    return shirt;
}

// Turns about the sideways axis through the pivot, then lifts. Read from the right: the pivot
// moves to the origin, the turn is made, and the pivot goes back, raised. A hand 0.62 below the
// shoulder turned by -pi / 2 ends level with the shoulder and 0.62 in front.
glm::mat4 Hinge(glm::vec3 pivot, float angle, float lift) {
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), pivot + glm::vec3(0.0f, lift, 0.0f));
    return glm::translate(glm::rotate(at, angle, glm::vec3(1.0f, 0.0f, 0.0f)), -pivot);
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The surface vector's order is emission, smoothness, metallic; the fourth value stays zero.
MeshInstance Instance(const glm::mat4& model, glm::vec4 color, const Platform::Material& material) {
    return {model, color, glm::vec4(material.emission, material.smoothness, material.metallic, 0.0f)};
}

}  // namespace

// Builds the pose in layers: the walk first, then carrying blended over both arms, then the swing
// over the right arm alone. The order matters, as the swing starts from and returns to the arm
// angle left by the layers before it.
FigureBuilder::Joints FigureBuilder::JointsOf(const Pose& pose) {
    Joints joints;
    // With walk at 0 the stride is 0 and the legs hang straight, whatever the phase.
    const float stride = std::sin(pose.phase) * pose.walk;
    joints.leftLeg = -0.6f * stride;
    joints.rightLeg = 0.6f * stride;
    // Highest as the legs pass each other and zero at full stride, so it rises twice in each walk
    // cycle.
    joints.bob = 0.05f * pose.walk * std::abs(std::cos(pose.phase));
    // Arms swing against the legs unless they carry something in front.
    const float carry = pose.hold > 0.0f ? -1.15f + 0.08f * stride : -0.9f + 0.04f * std::sin(pose.seconds * 40.0f);
    // The blend weight: 0 leaves the arms swinging, 1 puts both at the carrying angle. Standing
    // still with hold at 0.5, each arm is at half of -1.15, or -0.575.
    const float busy = glm::max(pose.hold, pose.vacuum);
    joints.leftArm = glm::mix(0.5f * stride, carry, busy);
    joints.rightArm = glm::mix(-0.5f * stride, carry, busy);
    // A negative swing means that none is under way.
    if (pose.swing >= 0.0f) {
        const float t = pose.swing;
        if (t < kWindUpEnd) {
            joints.rightArm = glm::mix(joints.rightArm, kRaised, Smooth(t / kWindUpEnd));
        } else if (t < kStrikeEnd) {
            // Halfway through the strike, at t = 0.525, the arm is midway between its keys, at
            // -1.65.
            joints.rightArm = glm::mix(kRaised, kStruck, Smooth((t - kWindUpEnd) / (kStrikeEnd - kWindUpEnd)));
        } else {
            joints.rightArm = glm::mix(kStruck, joints.rightArm, Smooth((t - kStrikeEnd) / (1.0f - kStrikeEnd)));
        }
    }
    return joints;
}

void FigureBuilder::AddCharacter(InstanceBatches& batches, const glm::mat4& model, const Platform::Material& material,
                                 const Pose& pose) {
    const Joints joints = JointsOf(pose);
    const glm::mat4 body = model * glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, joints.bob, 0.0f));
    // In the order of Joint. The arms rise with the body, while the hips get no lift, so the bob
    // does not raise the feet.
    const glm::mat4 frames[] = {
        body,
        model * Hinge(kLeftShoulder, joints.leftArm, joints.bob),
        model * Hinge(kRightShoulder, joints.rightArm, joints.bob),
        model * Hinge(kLeftHip, joints.leftLeg, 0.0f),
        model * Hinge(kRightHip, joints.rightLeg, 0.0f),
    };
    const bool seeThrough = material.color.a < 1.0f;
    for (const Part& part : kParts) {
        // The scale is applied to the mesh first, so it stretches neither the part's offset nor
        // the joint's turn.
        const glm::mat4 at = glm::scale(glm::translate(frames[static_cast<int>(part.joint)], part.centre), part.size);
        batches.Add(part.mesh, seeThrough, Instance(at, ColorOf(part.paint, material.color), material));
    }
    if (pose.swing >= 0.0f) {
        // Gripped in the right hand, the handle carrying on from the arm, bent a little
        // forwards: straight up at the top of the swing, into the rock at its end.
        const glm::mat4 hand = glm::translate(frames[static_cast<int>(Joint::RightShoulder)],
                                              kRightShoulder - glm::vec3(0.0f, kArmLength, 0.0f));
        // The arm hangs along -Y and the handle runs along +Y, hence the half turn. With the arm
        // at -2.7 the sum is about 0.04, nearly upright; at -0.6 it is about 2.14, forwards and
        // down.
        const glm::mat4 tool = glm::scale(glm::rotate(hand, glm::pi<float>() - kToolBend, glm::vec3(1.0f, 0.0f, 0.0f)),
                                          glm::vec3(0.9f));
        Platform::Material steel;
        steel.color = glm::vec4(glm::vec3(kSteel), material.color.a);
        steel.smoothness = 0.6f;
        steel.metallic = 0.6f;
        AddPickaxe(batches, tool, steel);
    }
}

// The grip end lies at the model's origin, the handle runs up +Y and the head lies across it along
// Z. The metal's alpha also sets the handle's, so the tool fades as a whole.
void FigureBuilder::AddPickaxe(InstanceBatches& batches, const glm::mat4& model, const Platform::Material& metal) {
    const bool seeThrough = metal.color.a < 1.0f;
    const glm::mat4 handle = glm::scale(glm::translate(model, glm::vec3(0.0f, 0.45f, 0.0f)),
                                        glm::vec3(0.07f, 0.45f, 0.07f));
    // Only the colour is the wood's own; the surface values are a default material's.
    Platform::Material wood;
    batches.Add(MeshKind::Cylinder, seeThrough, Instance(handle, glm::vec4(glm::vec3(kWood), metal.color.a), wood));
    const glm::mat4 head = glm::scale(glm::translate(model, glm::vec3(0.0f, 0.92f, 0.0f)),
                                      glm::vec3(0.11f, 0.11f, 0.75f));
    batches.Add(MeshKind::Box, seeThrough, Instance(head, metal.color, metal));
    // Pointed ends make it a pick rather than a hammer.
    for (const float end : {-1.0f, 1.0f}) {
        // The quarter turn, signed by the end, points the gem's Y axis outwards along Z. Its
        // centre at 0.42 lies just beyond the head's half length of 0.375.
        const glm::mat4 tip = glm::scale(glm::rotate(glm::translate(model, glm::vec3(0.0f, 0.92f, 0.42f * end)),
                                                     end * glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)),
                                         glm::vec3(0.12f, 0.22f, 0.12f));
        batches.Add(MeshKind::Gem, seeThrough, Instance(tip, metal.color, metal));
    }
}

}  // namespace Render
