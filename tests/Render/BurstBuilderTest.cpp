// A particle burst as the renderer draws it: while it flies, its pieces are box instances
// in the frame's batches (one per piece, none of its own draw calls) that leave the
// origin upwards and outwards in every direction, fall, never sink below the floor, and
// shrink away; before the start and after its lifetime there is nothing to draw.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/ParticleBurst.h"
#include "Render/BurstBuilder.h"
#include "Render/InstanceBatches.h"

namespace {

TEST(BurstBuilderTest, PiecesFlyOutFallAndShrinkAwayAsBoxInstances) {
    Platform::Engine engine;
    Platform::GameObject& station = engine.ActiveScene().CreateObject("Station");
    station.GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
    const Platform::ParticleBurst& burst = *station.AddComponent<Platform::ParticleBurst>();
    const glm::vec3 origin = burst.Origin();
    Render::InstanceBatches batches;

    EXPECT_EQ(Render::BurstBuilder::Add(batches, burst, -0.1), 0) << "not started";
    EXPECT_EQ(Render::BurstBuilder::Add(batches, burst, burst.Lifetime()), 0) << "over";
    EXPECT_EQ(batches.InstanceCount(), 0);

    auto gather = [&](double age) {
        batches.Clear();
        EXPECT_EQ(Render::BurstBuilder::Add(batches, burst, age), burst.Count());
        return batches.Of(Render::MeshKind::Box, false);
    };
    const std::vector<Render::MeshInstance> early = gather(0.15);
    ASSERT_EQ(early.size(), static_cast<std::size_t>(burst.Count()));
    glm::vec3 mean(0.0f);
    int above = 0;
    for (const Render::MeshInstance& piece : early) {
        const glm::vec3 at(piece.model[3]);
        mean += at - origin;
        if (at.y > origin.y) ++above;
        EXPECT_GT(glm::length(glm::vec2(at.x - origin.x, at.z - origin.z)), 0.05f) << "out from the origin";
    }
    EXPECT_GT(above, burst.Count() / 2) << "thrown upwards";
    mean /= static_cast<float>(early.size());
    EXPECT_LT(glm::length(glm::vec2(mean.x, mean.z)), 0.3f) << "spread round the origin";

    const std::vector<Render::MeshInstance> late = gather(burst.Lifetime() * 0.95);
    for (std::size_t i = 0; i < late.size(); ++i) {
        EXPECT_GE(late[i].model[3].y, 0.0f) << "never below the floor";
        EXPECT_LT(glm::length(glm::vec3(late[i].model[0])), glm::length(glm::vec3(early[i].model[0])))
            << "shrinking away";
    }
}

}  // namespace
