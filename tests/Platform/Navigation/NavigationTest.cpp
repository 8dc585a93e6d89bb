#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Navigation/NavMeshObstacle.h"
#include "Platform/Navigation/NavMeshSurface.h"
#include "Platform/Navigation/NavigationWorld.h"

namespace {

using Platform::Engine;
using Platform::GameObject;
using Platform::NavMeshAgent;
using Platform::NavMeshObstacle;
using Platform::NavMeshSurface;

constexpr double kFrame = 1.0 / 60.0;

/// A flat site with obstacles and agents, stepped frame by frame.
class NavigationTest : public ::testing::Test {
protected:
    // The ground is centred on the origin, so a size of {20, 20} covers x and z from -10 to 10.
    // Tests that query the surface directly run one step first.
    NavMeshSurface& Ground(glm::vec2 size) {
        GameObject& object = engine_.ActiveScene().CreateObject("Ground");
        auto* surface = object.AddComponent<NavMeshSurface>();
        surface->SetSize(size);
        return *surface;
    }

    // The size is the full extent around the center: a depth of 12 centred on z = 0 reaches from
    // -6 to 6.
    GameObject& Box(const std::string& name, glm::vec3 center, glm::vec3 size) {
        GameObject& object = engine_.ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(center);
        object.AddComponent<NavMeshObstacle>()->SetSize(size);
        return object;
    }

    // Repeated calls create several objects with the same name, so tests hold on to the returned
    // reference instead of looking an agent up.
    NavMeshAgent& Agent(glm::vec3 position) {
        GameObject& object = engine_.ActiveScene().CreateObject("Agent");
        object.GetTransform().SetPosition(position);
        return *object.AddComponent<NavMeshAgent>();
    }

    void Step() { engine_.Step(kFrame); }

    /// Steps until `done` holds; the game seconds it took, or -1 after `limit` seconds.
    double StepUntil(const std::function<bool()>& done, double limit = 20.0) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // advancing the game. The default limit of 20 seconds allows about 1200 frames.
        for (double t = 0.0; t < limit; t += kFrame) {
            if (done()) return t;
            Step();
        }
        return -1.0;
    }

    // Needs both closeness and near standstill, so an agent still moving through the area does not
    // count. With a stopping distance of 0.8, the remaining distance must be at most 0.9 and the
    // speed below 0.05.
    static bool Arrived(const NavMeshAgent& agent) {
        return agent.RemainingDistance() <= agent.StoppingDistance() + 0.1f && glm::length(agent.Velocity()) < 0.05f;
    }

    static glm::vec3 PositionOf(const NavMeshAgent& agent) { return agent.transform().Position(); }

    Engine engine_;
};

TEST_F(NavigationTest, APathQueryGoesAroundAnObstacleCornerByCorner) {
    Ground({20, 20});
    Box("Wall", {0, 0.5f, 0}, {1, 1, 12});  // x in [-0.5, 0.5], z in [-6, 6]
    Step();
    std::array<glm::vec3, 16> corners{};
    const int count = engine_.Navigation().FindPath({-5, 0, 0}, {5, 0, 0}, corners.data(), 16);
    // The start, at least one turn around the wall and the end make three corners.
    ASSERT_GE(count, 3);
    EXPECT_NEAR(corners[0].x, -5.0f, 0.05f);
    EXPECT_NEAR(corners[static_cast<std::size_t>(count - 1)].x, 5.0f, 0.05f);
    // The corners between start and end must lie past the wall's ends at z = 6 or -6, on whichever
    // side the path goes.
    for (int i = 1; i < count - 1; ++i) EXPECT_GT(std::abs(corners[static_cast<std::size_t>(i)].z), 6.0f) << i;
    // The last argument caps the number of corners written, so a longer path fills a buffer of two
    // and reports two.
    EXPECT_EQ(engine_.Navigation().FindPath({-5, 0, 0}, {5, 0, 0}, corners.data(), 2), 2);
    EXPECT_EQ(engine_.Navigation().FindPath({-5, 0, 0}, {50, 0, 0}, corners.data(), 16), 0) << "off every surface";
}

TEST_F(NavigationTest, APathToTheSameEndFollowsTheGroundAsItIsRebuilt) {
    NavMeshSurface& ground = Ground({20, 20});
    GameObject& station = Box("Station", {5, 0.5f, 0}, {4, 1, 4});  // x in [3, 7], z in [-2, 2]
    Step();
    std::array<glm::vec3, 16> corners{};
    const glm::vec3 end(4, 0, 0);  // under the station: the path stops at its nearer edge
    Platform::NavigationWorld& navigation = engine_.Navigation();
    int count = navigation.FindPath({-5, 0, 0}, end, corners.data(), 16);
    ASSERT_GE(count, 2);
    EXPECT_LT(corners[static_cast<std::size_t>(count - 1)].x, 3.0f);

    station.SetActive(false);
    ground.Rebuild();
    count = navigation.FindPath({-5, 0, 0}, end, corners.data(), 16);
    ASSERT_GE(count, 2);
    EXPECT_NEAR(corners[static_cast<std::size_t>(count - 1)].x, end.x, 0.05f) << "the station's place is open";

    station.SetActive(true);
    ground.Rebuild();
    count = navigation.FindPath({-5, 0, 0}, end, corners.data(), 16);
    ASSERT_GE(count, 2);
    EXPECT_LT(corners[static_cast<std::size_t>(count - 1)].x, 3.0f) << "closed again";
}

TEST_F(NavigationTest, AgentWalksAroundAnObstacleAndStopsWithinItsStoppingDistance) {
    Ground({20, 20});
    Box("Wall", {0, 0.5f, 0}, {1, 1, 12});  // x in [-0.5, 0.5], z in [-6, 6]
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetStoppingDistance(0.8f);
    const glm::vec3 target(5, 0, 0);
    ASSERT_TRUE(agent.SetDestination(target));

    float widest = 0.0f;
    const double took = StepUntil([&] {
        const glm::vec3 p = PositionOf(agent);
        // Checked before every step, so the whole walk is covered and not just its end.
        EXPECT_FALSE(std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f) << "inside the wall at " << p.x << "," << p.z;
        widest = std::max(widest, std::abs(p.z));
        return Arrived(agent);
    });
    ASSERT_GE(took, 0.0) << "never arrived";
    EXPECT_GE(widest, 6.0f) << "went around the wall's end";

    // At rest: within the stopping distance, and it stays there.
    for (int i = 0; i < 60; ++i) Step();
    const float distance = glm::distance(PositionOf(agent), target);
    // Together with the next check this puts the resting place between 0.3 and 0.85 from the
    // target.
    EXPECT_LE(distance, 0.8f + 0.05f);
    EXPECT_GE(distance, 0.8f - 0.5f) << "stops near its stopping distance, not at the target";
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
}

TEST_F(NavigationTest, RemainingDistanceFollowsThePathAndDecreases) {
    Ground({20, 20});
    Box("Wall", {0, 0.5f, 0}, {1, 1, 12});
    NavMeshAgent& agent = Agent({-5, 0, 0});
    const glm::vec3 target(5, 0, 0);
    agent.SetDestination(target);
    EXPECT_NEAR(agent.RemainingDistance(), 10.0f, 1e-3f) << "before planning: the straight distance";
    for (int i = 0; i < 5; ++i) Step();

    // Around the end of the wall: about 2 * |(5, 6.5)|.
    float last = agent.RemainingDistance();
    // The estimate is 2 * sqrt(25 + 42.25), about 16.4, so 15 to 18 leaves room for the first five
    // frames of walking and for the exact corner positions.
    EXPECT_GT(last, 15.0f);
    EXPECT_LT(last, 18.0f);
    while (!Arrived(agent)) {
        Step();
        const float now = agent.RemainingDistance();
        // The 0.01 of slack absorbs small corrections to the path between frames; a larger
        // increase ends the test here.
        ASSERT_LE(now, last + 0.01f) << "at " << PositionOf(agent).x << "," << PositionOf(agent).z;
        last = now;
    }
    EXPECT_LE(last, 0.1f);
}

TEST_F(NavigationTest, RemovingAnObstacleAndRebuildingOpensTheShorterWay) {
    // A wall across the middle with a rock plugging its centre; the only other way is a gap at z in [7, 10].
    const auto arrivalSeconds = [](bool removeRock) {
        // Each run gets its own engine, so the two arrival times differ only through the rock's
        // removal.
        Engine engine;
        GameObject& groundObject = engine.ActiveScene().CreateObject("Ground");
        auto* ground = groundObject.AddComponent<NavMeshSurface>();
        ground->SetSize({20, 20});
        const auto box = [&](const char* name, glm::vec3 center, glm::vec3 size) -> GameObject& {
            GameObject& object = engine.ActiveScene().CreateObject(name);
            object.GetTransform().SetPosition(center);
            object.AddComponent<NavMeshObstacle>()->SetSize(size);
            return object;
        };
        // Center -5.5 and depth 9 cover z from -10 to -1, the rock fills -1 to 1 and the north
        // wall 1 to 7, which leaves no opening but the gap beyond 7.
        box("WallSouth", {0, 0.5f, -5.5f}, {1, 1, 9});
        GameObject& rock = box("Rock", {0, 0.5f, 0}, {1, 1, 2});
        box("WallNorth", {0, 0.5f, 4}, {1, 1, 6});
        GameObject& agentObject = engine.ActiveScene().CreateObject("Agent");
        agentObject.GetTransform().SetPosition({-5, 0, 0});
        auto* agent = agentObject.AddComponent<NavMeshAgent>();
        agent->SetDestination({5, 0, 0});

        double t = 0.0;
        for (; t < 0.5; t += kFrame) engine.Step(kFrame);  // under way on the long path
        const float longWay = agent->RemainingDistance();
        // Around the north wall the path is about 2 * |(5, 7.5)|, or 18.0, and half a second of
        // walking from a standstill uses up little of it.
        EXPECT_GT(longWay, 17.0f);
        if (removeRock) {
            // The rock must be inactive before Rebuild, because inactive obstacles are left out of
            // the rebuilt surface.
            rock.SetActive(false);
            ground->Rebuild();
            // These frames are added to t as well, so the returned time covers the entire walk.
            for (int i = 0; i < 3; ++i, t += kFrame) engine.Step(kFrame);
            EXPECT_LT(agent->RemainingDistance(), 11.0f) << "the path now leads through where the rock was";
            EXPECT_GT(glm::length(agent->Velocity()), 2.0f) << "it keeps its pace across the rebuild";
        }
        for (; t < 20.0; t += kFrame) {
            if (agent->RemainingDistance() <= 0.1f) break;
            engine.Step(kFrame);
        }
        EXPECT_LT(glm::distance(agentObject.GetTransform().Position(), glm::vec3(5, 0, 0)), 0.2f)
            << "kept walking across the rebuild and arrived";
        return t;
    };
    const double blocked = arrivalSeconds(false);
    const double opened = arrivalSeconds(true);
    // The detour is roughly 18 long against 10 straight through, so the opened run must win by
    // more than a second even though it starts out on the long path.
    EXPECT_LT(opened, blocked - 1.0) << "blocked " << blocked << " s, opened " << opened << " s";
}

TEST_F(NavigationTest, ReachesPlacesBesideObstaclesAndAtTheEdge) {
    // Ground x, z in [-10, 10]; a station x in [-1, 1], z in [-1, 1]. Agents keep 0.5 from both.
    Ground({20, 20});
    Box("Station", {0, 0.5f, 0}, {2, 1, 2});
    struct Case {
        const char* what;
        glm::vec3 destination;
        glm::vec3 expected;  // the surface point nearest to it
    };
    // The station's face at x = 1 plus 0.5 puts the nearest reachable point at x = 1.5, and the
    // edge at z = -10 moves in to -9.5. A destination of x = 0.8 inside the station therefore ends
    // at 1.5 with its z unchanged.
    const Case cases[] = {
        {"beside the station", {1.5f, 0, 0}, {1.5f, 0, 0}},
        {"inside the station", {0.8f, 0, 0.2f}, {1.5f, 0, 0.2f}},
        {"beyond the edge", {0, 0, -10.5f}, {0, 0, -9.5f}},
    };
    for (const Case& c : cases) {
        NavMeshAgent& agent = Agent({-4, 0, 4});
        ASSERT_TRUE(agent.SetDestination(c.destination)) << c.what;
        EXPECT_GE(StepUntil([&] { return Arrived(agent); }), 0.0) << c.what;
        EXPECT_LT(glm::distance(PositionOf(agent), c.expected), 0.25f) << c.what;
        // The next agent starts from the same place, so this one is taken out of the crowd first.
        agent.gameObject().SetActive(false);
    }
}

TEST_F(NavigationTest, AGroundTooLargeToBakeIsNotBakedAndSaysSo) {
    struct Case {
        float scale;
        const char* says;
    };
    const Case cases[] = {
        {1e30f, "more than 2048 cells across"},     // a scale no bound on the file can stop
        {2.0f, "4096 tiles the navigation holds"},  // 400 m across: 80 x 80 tiles of 5 m
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& object = engine.ActiveScene().CreateObject("Ground");
        auto* ground = object.AddComponent<NavMeshSurface>();
        ground->SetSize({200, 200});
        object.GetTransform().SetLocalScale(glm::vec3(c.scale));
        Platform::Log::ClearHistory();
        engine.Step(kFrame);
        EXPECT_EQ(ground->PolygonCount(), 0) << c.says;
        EXPECT_FALSE(engine.Navigation().HasMesh()) << c.says;
        EXPECT_NE(Platform::Log::History().find(c.says), std::string::npos) << Platform::Log::History();
    }
}

/// Polygons of a 40 x 40 m ground at `groundAt` with one small rock, baked from nothing.
int PolygonsBakedAfresh(glm::vec3 groundAt, bool rockShown, glm::vec3 rockAt) {
    Engine engine;
    GameObject& groundObject = engine.ActiveScene().CreateObject("Ground");
    groundObject.GetTransform().SetPosition(groundAt);
    auto* ground = groundObject.AddComponent<NavMeshSurface>();
    ground->SetSize({40, 40});
    GameObject& rock = engine.ActiveScene().CreateObject("Rock");
    rock.GetTransform().SetPosition(rockAt);
    rock.AddComponent<NavMeshObstacle>()->SetSize({0.5f, 1, 0.5f});
    rock.SetActive(rockShown);
    engine.Step(kFrame);
    return ground->PolygonCount();
}

TEST_F(NavigationTest, ARebuildBakesOnlyTheTilesAChangeReachesAndComesOutAsABakeFromNothing) {
    // 40 x 40 m from -20 to 20: 8 x 8 tiles of 5 m. The rock and the agents' clearance reach
    // 1.45 m around its centre, so one in the middle of a tile touches that tile alone.
    NavMeshSurface& ground = Ground({40, 40});
    GameObject& rock = Box("Rock", {2.5f, 0.5f, 2.5f}, {0.5f, 1, 0.5f});
    Step();
    ASSERT_EQ(ground.RebuiltTiles(), 64);
    Platform::Transform& rockAt = rock.GetTransform();
    Platform::Transform& groundAt = ground.gameObject().GetTransform();
    struct Case {
        const char* what;
        std::function<void()> change;
        int tiles;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, 0},
        {"gone from the middle of a tile", [&] { rock.SetActive(false); }, 1},
        {"back, on a tile edge",
         [&] {
             rockAt.SetPosition({5, 0.5f, 2.5f});
             rock.SetActive(true);
         },
         2},
        {"from the edge to a corner",
         [&] {
             rockAt.SetPosition({5, 0.5f, 5});
         },
         4},
        {"the ground moved",
         [&] {
             groundAt.SetPosition({5, 0, 5});
         },
         64},
    };
    for (const Case& c : cases) {
        c.change();
        ground.Rebuild();
        EXPECT_EQ(ground.RebuiltTiles(), c.tiles) << c.what;
        EXPECT_EQ(ground.PolygonCount(), PolygonsBakedAfresh(groundAt.Position(), rock.ActiveSelf(), rockAt.Position()))
            << c.what;
    }
}

TEST_F(NavigationTest, AgentsKeepTheirPathsAcrossARebuildElsewhereAndPlanAnewWhenItCrossesTheirWay) {
    NavMeshSurface& ground = Ground({40, 40});
    Box("Wall", {-10, 0.5f, 0}, {1, 1, 24});  // x in [-10.5, -9.5], z in [-12, 12]
    GameObject& farRock = Box("FarRock", {15, 0.5f, 15}, {1, 1, 1});
    GameObject& barrier = Box("Barrier", {7.5f, 0.5f, 0}, {15, 1, 1});  // x in [0, 15] at z = 0
    barrier.SetActive(false);
    NavMeshAgent& roundTheWall = Agent({-15, 0, 0});
    roundTheWall.SetDestination({-5, 0, 0});
    NavMeshAgent& straightOn = Agent({7.5f, 0, -15});
    straightOn.SetDestination({7.5f, 0, 15});
    for (int i = 0; i < 30; ++i) Step();
    const float aroundTheWall = roundTheWall.RemainingDistance();
    ASSERT_GT(aroundTheWall, glm::distance(PositionOf(roundTheWall), glm::vec3(-5, 0, 0)) + 10.0f);

    // A rock far from both goes: the walk round the wall goes on as it was, its remaining
    // distance falling by its pace (a path planned anew would read as the straight line first).
    farRock.SetActive(false);
    ground.Rebuild();
    ASSERT_GT(ground.RebuiltTiles(), 0);
    const float pace = roundTheWall.Speed() * static_cast<float>(kFrame);
    float last = roundTheWall.RemainingDistance();
    EXPECT_NEAR(last, aroundTheWall, 1e-4f);
    for (int i = 0; i < 10; ++i) {
        Step();
        const float now = roundTheWall.RemainingDistance();
        EXPECT_NEAR(last - now, pace, 0.3f * pace) << "frame " << i;
        last = now;
    }

    // A barrier across the other's way, on tiles it is not on: it turns round its end.
    ASSERT_LT(PositionOf(straightOn).z, -5.0f);
    barrier.SetActive(true);
    ground.Rebuild();
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_GT(straightOn.RemainingDistance(), glm::distance(PositionOf(straightOn), glm::vec3(7.5f, 0, 15)) + 4.0f)
        << "walks round the barrier's end";
    EXPECT_GE(StepUntil([&] { return Arrived(straightOn); }), 0.0);
}

TEST_F(NavigationTest, InactiveObstaclesDoNotBlock) {
    Ground({20, 20});
    GameObject& station = Box("Station", {0, 0.5f, 0}, {4, 1, 4});
    station.SetActive(false);  // not bought yet
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    for (int i = 0; i < 5; ++i) Step();
    // A detour around the 4 by 4 station with 0.5 of clearance would be about 12.1, well outside
    // this tolerance.
    EXPECT_NEAR(agent.RemainingDistance(), 10.0f, 0.05f) << "straight through the station's place";

    station.SetActive(true);  // bought: blocks from the next rebuild on
    engine_.ActiveScene().Find("Ground")->GetComponent<NavMeshSurface>()->Rebuild();
    for (int i = 0; i < 5; ++i) Step();
    // The agent has moved on by now, so the path is compared with the straight distance from where
    // it stands and not with the original 10.
    EXPECT_GT(agent.RemainingDistance() - glm::distance(PositionOf(agent), glm::vec3(5, 0, 0)), 0.2f);
}

TEST_F(NavigationTest, MoveStaysOnTheSurface) {
    // Ground x, z in [-5, 5]; agents keep their radius (0.5) from the edge and from the box.
    Ground({10, 10});
    Box("Crate", {0, 0.5f, -3}, {2, 1, 2});  // z in [-4, -2]
    NavMeshAgent& agent = Agent({0, 0, 0});
    Step();
    ASSERT_TRUE(agent.IsOnNavMesh());

    struct Case {
        const char* what;
        glm::vec3 start;
        glm::vec3 step;
        std::function<bool(glm::vec3)> holds;
    };
    const Case cases[] = {
        {"past the east edge", {3, 0, 0}, {0.2f, 0, 0}, [](glm::vec3 p) { return p.x <= 4.5f + 1e-3f; }},
        {"past the north edge", {0, 0, 3}, {0, 0, 0.3f}, [](glm::vec3 p) { return p.z <= 4.5f + 1e-3f; }},
        {"into the crate", {0, 0, 0}, {0, 0, -0.2f}, [](glm::vec3 p) { return p.z >= -1.5f - 1e-3f; }},
        {"far in one step",
         {0, 0, 0},
         {30, 0, 30},
         [](glm::vec3 p) { return p.x <= 4.5f + 1e-3f && p.z <= 4.5f + 1e-3f; }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(agent.Warp(c.start)) << c.what;
        for (int i = 0; i < 40; ++i) {
            agent.Move(c.step);
            ASSERT_TRUE(c.holds(PositionOf(agent))) << c.what << " after " << i + 1 << " steps";
        }
    }

    // Against the east edge, a diagonal push slides along it.
    agent.Warp({4.5f, 0, 0});
    agent.Move({0.5f, 0, 0.5f});
    EXPECT_NEAR(PositionOf(agent).z, 0.5f, 0.05f);

    // In the open the offset is taken as it is, at once: half the offset, half the way.
    agent.Warp({0, 0, 2});
    agent.Move({0.5f, 0, 0});
    EXPECT_NEAR(PositionOf(agent).x, 0.5f, 1e-3f);
    agent.Move({0.25f, 0, 0});
    EXPECT_NEAR(PositionOf(agent).x, 0.75f, 1e-3f);
}

TEST_F(NavigationTest, BodyTurnsTowardItsVelocityAtMostAngularSpeedPerFrame) {
    Ground({20, 20});
    NavMeshAgent& agent = Agent({0, 0, 5});
    agent.SetAngularSpeed(90.0f);
    agent.SetDestination({0, 0, -5});  // behind it: it faces +z
    // 90 degrees per second at 60 frames per second is 1.5 degrees per frame.
    const float maxStep = 90.0f * static_cast<float>(kFrame);
    glm::quat before = agent.transform().Rotation();
    // 180 frames allow up to 270 degrees, more than the half turn the agent needs.
    for (int i = 0; i < 180; ++i) {
        Step();
        const glm::quat now = agent.transform().Rotation();
        // The angle between two rotations is twice the arc cosine of their dot product. The
        // absolute value is needed because q and -q are the same rotation, and the cap at 1 keeps
        // rounding from turning acos into NaN.
        const float turned = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(before, now)))));
        ASSERT_LE(turned, maxStep + 0.01f) << "frame " << i;
        before = now;
    }
    EXPECT_GT(glm::dot(agent.transform().Forward(), glm::vec3(0, 0, -1)), 0.99f) << "faces the way it walks";
}

TEST_F(NavigationTest, ManyAgentsAskingAtOnceAllArrive) {
    Ground({30, 30});
    Box("Block", {0, 0.5f, 0}, {4, 1, 4});
    std::vector<NavMeshAgent*> agents;
    // Two rows of 13 swap sides through each other and around the block, all asking in the
    // same frame (more than the crowd is handed per frame). The places leave room to pass.
    for (int i = 0; i < 26; ++i) {
        const float x = -10.8f + static_cast<float>(i % 13) * 1.8f;
        const float z = i < 13 ? -10.0f : 10.0f;
        agents.push_back(&Agent({x, 0, z}));
        agents.back()->SetStoppingDistance(0.2f);
        // Mirroring both coordinates sends each agent to a starting place of the other row:
        // (-10.8, -10) goes to (10.8, 10).
        agents.back()->SetDestination({-x, 0, -z});
    }
    const double took = StepUntil(
        [&] {
            // All agents must count as arrived in the same check, so one that is pushed away again
            // after arriving delays the end.
            for (const NavMeshAgent* agent : agents) {
                if (!Arrived(*agent)) return false;
            }
            return true;
        },
        40.0);
    EXPECT_GE(took, 0.0) << "some agents never arrived";
}

TEST_F(NavigationTest, WalkersSteerRoundAgentsThatStand) {
    Ground({20, 20});
    NavMeshAgent& home = Agent({0, 0, 0});     // no destination
    NavMeshAgent& waiting = Agent({4, 0, 0});  // arrived where it was sent
    waiting.SetDestination({4, 0, 0});
    for (int i = 0; i < 30; ++i) Step();
    // Standing, they leave their transforms alone, so what watches their pose sees them stand.
    const std::uint32_t homeVersion = home.transform().PoseVersion();
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(home.transform().PoseVersion(), homeVersion);

    NavMeshAgent& walker = Agent({-6, 0, 0});
    walker.SetDestination({8, 0, 0});  // straight through both
    float closest = 100.0f;
    const double took = StepUntil([&] {
        closest = std::min({closest, glm::distance(PositionOf(walker), PositionOf(home)),
                            glm::distance(PositionOf(walker), PositionOf(waiting))});
        return Arrived(walker);
    });
    EXPECT_GE(took, 0.0) << "never arrived";
    EXPECT_GT(closest, 0.9f) << "kept clear of the bodies it passed (radii 0.5 each)";
    EXPECT_LT(glm::distance(PositionOf(home), glm::vec3(0, 0, 0)), 0.2f) << "not pushed out of its place";
    EXPECT_LT(glm::distance(PositionOf(waiting), glm::vec3(4, 0, 0)), 0.2f);
}

// Buyers wait at home spots closer together than their bodies are wide; one sent off from
// among them must get out rather than be held by those that stand.
TEST_F(NavigationTest, AWalkerStartingAmongStandingAgentsGetsOut) {
    Ground({30, 30});
    for (const glm::vec3 home : {glm::vec3(-0.6f, 0, -0.3f), glm::vec3(0.2f, 0, 0.6f), glm::vec3(-1.1f, 0, 1.7f)}) {
        Agent(home);
    }
    for (int i = 0; i < 30; ++i) Step();
    NavMeshAgent& walker = Agent({0, 0, 0});
    walker.SetDestination({-12, 0, 7.5f});
    EXPECT_GE(StepUntil([&] { return Arrived(walker); }), 0.0)
        << "held at " << PositionOf(walker).x << ", " << PositionOf(walker).z;
}

// A standing agent that nothing unsteady can reach sits the crowd's steps out. Walkers that
// steer round such agents, push through a close-set group of them or are steered into one by the
// joystick must move them, and be moved, exactly as in a crowd where every member steps.
TEST_F(NavigationTest, AgentsThatRestMoveExactlyAsInACrowdWhereEveryMemberSteps) {
    Ground({30, 30});
    // A close-set group the walker pushes through, one it passes within reach of, one far off,
    // and one the joystick walks into.
    const glm::vec3 homes[] = {{-0.6f, 0, -0.3f}, {0.2f, 0, 0.6f}, {-1.1f, 0, 1.7f}, {0.3f, 0, -0.9f},
                               {3.0f, 0, 1.6f},   {-9, 0, -9},     {6, 0, -6}};
    std::vector<NavMeshAgent*> agents;
    for (const glm::vec3 home : homes) agents.push_back(&Agent(home));
    NavMeshAgent& steered = Agent({2, 0, -6});
    agents.push_back(&steered);
    for (int i = 0; i < 10; ++i) Step();
    NavMeshAgent& walker = Agent({-8, 0, 0.2f});
    agents.push_back(&walker);
    const glm::vec3 destination(8, 0, 0);
    walker.SetDestination(destination);

    // The same members, places and settings on a bare crowd over the same mesh.
    dtNavMesh& mesh = engine_.Navigation().Mesh();
    const std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    ASSERT_TRUE(Platform::NavigationWorld::InitCrowd(*crowd, 64, mesh));
    dtNavMeshQuery query;
    query.init(&mesh, 256);
    for (NavMeshAgent* agent : agents) {
        dtCrowdAgentParams params = Platform::NavigationWorld::CrowdParameters(*agent);
        if (agent != &walker) params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;  // standing: no sampling
        const glm::vec3 at = PositionOf(*agent);
        ASSERT_GE(crowd->addAgent(&at.x, &params), 0);
    }
    const int walkerIndex = static_cast<int>(agents.size()) - 1;
    const float narrow[3] = {0.25f, 4.0f, 0.25f};
    dtPolyRef end = 0;
    glm::vec3 onMesh;
    query.findNearestPoly(&destination.x, narrow, crowd->getFilter(0), &end, &onMesh.x);
    crowd->requestMoveTarget(walkerIndex, end, &onMesh.x);

    bool pushed = false;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame < 90) {  // the joystick walks one into the home at (6, 0, -6)
            const glm::vec3 offset(0.06f, 0, 0);
            steered.Move(offset);
            dtCrowdAgent& twin = *crowd->getEditableAgent(7);
            const glm::vec3 target = glm::vec3(twin.npos[0], twin.npos[1], twin.npos[2]) + offset;
            twin.corridor.movePosition(&target.x, &query, crowd->getFilter(0));
            dtVcopy(twin.npos, twin.corridor.getPos());
        }
        Step();
        crowd->update(static_cast<float>(kFrame), nullptr);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            const float* twin = crowd->getAgent(static_cast<int>(i))->npos;
            ASSERT_EQ(PositionOf(*agents[i]), glm::vec3(twin[0], twin[1], twin[2]))
                << "agent " << i << ", frame " << frame;
        }
        for (std::size_t i = 0; i < std::size(homes); ++i) {
            pushed = pushed || glm::distance(PositionOf(*agents[i]), homes[i]) > 0.05f;
        }
    }
    EXPECT_TRUE(pushed) << "the walkers pushed some of those standing";
    EXPECT_GT(PositionOf(walker).x, 2.0f) << "the walker got through the group";
    EXPECT_GT(walker.RemainingDistance(), 1.0f) << "still short of the slow final approach";
}

// A member that rests must come back to the crowd when it is sent off, and stay on the surface
// and keep clear of the others when the joystick or game code moves it.
TEST_F(NavigationTest, AnAgentAtRestWalksWhenSentAndFollowsTheJoystickAndItsTransform) {
    Ground({20, 20});
    NavMeshAgent& agent = Agent({0, 0, 0});
    NavMeshAgent& other = Agent({3, 0, 0});
    for (int i = 0; i < 30; ++i) Step();

    // Steered onto the other one: they do not stay inside each other.
    agent.Warp({2.5f, 0, 0});
    agent.Move({0.2f, 0, 0});
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_GT(glm::distance(PositionOf(agent), PositionOf(other)), 0.9f);

    // Put elsewhere by game code, it stands there.
    agent.transform().SetPosition({-4, 0, -4});
    for (int i = 0; i < 30; ++i) Step();
    const glm::vec3 placed = PositionOf(agent);
    EXPECT_LT(glm::distance(glm::vec2(placed.x, placed.z), glm::vec2(-4, -4)), 0.01f);

    ASSERT_TRUE(agent.SetDestination({4, 0, 4}));
    EXPECT_GE(StepUntil([&] { return Arrived(agent); }), 0.0) << "sent off after resting";
}

TEST_F(NavigationTest, StoppedAgentKeepsItsPathAndWalksOnWhenReleased) {
    Ground({20, 20});
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    for (int i = 0; i < 30; ++i) Step();
    agent.SetStopped(true);
    for (int i = 0; i < 60; ++i) Step();
    // Taken after a second of braking, so the single step that follows shows whether any drift is
    // left.
    const glm::vec3 halted = PositionOf(agent);
    Step();
    EXPECT_LT(glm::distance(PositionOf(agent), halted), 1e-4f);
    EXPECT_GT(agent.RemainingDistance(), 5.0f);

    agent.SetStopped(false);
    EXPECT_GE(StepUntil([&] { return Arrived(agent); }), 0.0);
}

TEST_F(NavigationTest, PlacementFollowsTheTransformAndRefusesPointsFarFromTheSurface) {
    Ground({10, 10});
    NavMeshAgent& agent = Agent({0, 0, 0});
    Step();
    // The point is 35 beyond the edge, too far to be snapped, unlike the 5.5 tried further down.
    EXPECT_FALSE(agent.SetDestination({40, 0, 0}));
    EXPECT_FALSE(agent.Warp({40, 0, 0}));
    EXPECT_TRUE(agent.IsOnNavMesh()) << "a refused warp changes nothing";
    EXPECT_TRUE(agent.SetDestination({5.5f, 0, 0})) << "near the edge: snapped onto it";

    // Game code puts the agent somewhere else: it walks on from there.
    agent.transform().SetPosition({-3, 0, 3});
    Step();
    const glm::vec3 p = PositionOf(agent);
    // One frame of walking covers only a few centimetres, so the agent must still be close to
    // where it was put.
    EXPECT_LT(glm::distance(p, glm::vec3(-3, 0, 3)), 0.2f);
    EXPECT_GE(StepUntil([&] { return Arrived(agent); }), 0.0);
    EXPECT_GT(PositionOf(agent).x, 4.0f) << "at the edge, the surface point nearest to the destination";

    // Disabling the ground's surface takes the agents off it.
    engine_.ActiveScene().Find("Ground")->GetComponent<NavMeshSurface>()->SetEnabled(false);
    // Read without a step in between, so disabling the surface has to take effect at once.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.Warp({0, 0, 0}));
}

}  // namespace
