/*
 * Works out each piece afresh from its index, the burst's seed and the age, so no state is kept
 * between frames. The position comes from the closed formula for a throw, not from steps, and the
 * spin and size follow from the same age.
 */
#include "Render/BurstBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "Render/Jitter.h"

namespace Render {
namespace {

constexpr float kGround = 0.04f;    // pieces come to rest just above the floors
constexpr float kEmission = 0.45f;  // confetti glows a little, so it reads in the shade
// Every fourth piece in each colour: the burst's own, white, sky blue and pink.
constexpr glm::vec4 kConfetti[] = {{1.0f, 1.0f, 1.0f, 1.0f}, {0.35f, 0.8f, 1.0f, 1.0f}, {1.0f, 0.45f, 0.65f, 1.0f}};

}  // namespace

int BurstBuilder::Add(InstanceBatches& batches, const Platform::ParticleBurst& burst, double age) {
    const float life = burst.Lifetime();
    // A lifetime of zero also leaves here, before the division by it.
    if (age < 0.0 || age >= life) return 0;
    const float t = static_cast<float>(age);
    const float left = 1.0f - t / life;
    const glm::vec3 origin = burst.Origin();
    const int count = burst.Count();
    for (int i = 0; i < count; ++i) {
        const float a = Jitter::Of(i, burst.Seed()), b = Jitter::Of(burst.Seed(), i), c = Jitter::Of(i + 101, i);
        // Each piece starts from its own slice of the circle: of 8 pieces, number 2 with a = 0.5
        // leaves at 2.5 / 8 of a turn, 112.5 degrees.
        const float around = glm::two_pi<float>() * (static_cast<float>(i) + a) / static_cast<float>(count);
        const float up = glm::radians(40.0f + 40.0f * b);
        const float speed = burst.Speed() * (0.6f + 0.4f * c);
        const glm::vec3 velocity =
            glm::vec3(std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around)) * speed;
        glm::vec3 at = origin + velocity * t - glm::vec3(0.0f, 0.5f * burst.Gravity() * t * t, 0.0f);
        // Only the height is held; the sideways motion goes on.
        at.y = std::max(at.y, kGround);
        // The fixed 0.6 keeps the axis from being zero, which could not be normalised.
        const glm::vec3 axis = glm::normalize(glm::vec3(a - 0.5f, 0.6f, b - 0.5f));
        // The root delays the shrinking: with a quarter of the life left a piece still has half
        // its size.
        const float size = burst.Size() * std::sqrt(left);
        glm::mat4 model = glm::translate(glm::mat4(1.0f), at);
        model = glm::rotate(model, 9.0f * t + 6.0f * c, axis);
        model = glm::scale(model, glm::vec3(size, size * 0.35f, size));
        const glm::vec4 color = i % 4 == 0 ? burst.Color() : kConfetti[i % 4 - 1];
        batches.Add(MeshKind::Box, false, {model, color, glm::vec4(kEmission, 0.2f, 0.0f, 0.0f)});
    }
    return count;
}

}  // namespace Render
