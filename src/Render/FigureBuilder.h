#pragma once
// Turns the composed shapes into instances of the plain meshes: a character of boxes
// (legs, body, arms with hands, head with hair and eyes) posed at its hips and shoulders,
// holding a pickaxe while it swings; and a pickaxe of a wooden handle and a metal head.
/// The shirt takes the material's colour; skin, hair and trousers are the figure's own.

#include <glm/mat4x4.hpp>

#include "Platform/Graphics/Material.h"
#include "Render/InstanceBatches.h"
#include "Render/Pose.h"

namespace Render {

class FigureBuilder {
public:
    static void AddCharacter(InstanceBatches& batches, const glm::mat4& model, const Platform::Material& material,
                             const Pose& pose);
    /// `metal` colours the head.
    static void AddPickaxe(InstanceBatches& batches, const glm::mat4& model, const Platform::Material& metal);

    /// Joint angles in radians about the figure's sideways axis; negative is forwards.
    struct Joints {
        float leftArm = 0.0f;
        float rightArm = 0.0f;
        float leftLeg = 0.0f;
        float rightLeg = 0.0f;
        /// Upwards shift of everything above the hips.
        float bob = 0.0f;
    };
    static Joints JointsOf(const Pose& pose);
};

}  // namespace Render
