/*
 * Tests the physics at two levels: single shapes are asked directly for overlaps, ray hits and
 * bounds, while whole scenes run through an engine and its physics world. In the scene tests,
 * callbacks append short lines to a shared log, a step is run, and the log is taken and compared
 * with the exact lines and order expected. A new collider joins the steps only after an engine
 * frame has started it, so the tests run a frame before they expect events. A randomised test
 * compares the world's events and rays with a plain check of every collider, and the last group
 * casts rays at a fixed row of objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/PhysicsShape.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/SphereCollider.h"

namespace {

using Platform::BoxCollider;
using Platform::CapsuleCollider;
using Platform::CapsuleDirection;
using Platform::Collider;
using Platform::Engine;
using Platform::GameObject;
using Platform::PhysicsShape;
using Platform::PhysicsWorld;
using Platform::RaycastHit;
using Platform::SphereCollider;
using Log = std::vector<std::string>;

glm::quat AroundX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
// A positive angle follows the right-hand rule, so AroundY(90) carries +z to +x. The transform
// test below relies on that sense of turning.
glm::quat AroundY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::quat AroundZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// The tolerance is absolute and applies to each component on its own. EXPECT rather than ASSERT
// lets one failure show all three components.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// --- Shapes --------------------------------------------------------------------------------

struct OverlapCase {
    // Printed when a check fails, since the table entries share the same assertion lines.
    const char* name;
    PhysicsShape a;
    PhysicsShape b;
    bool overlaps;
};

TEST(PhysicsShapeTest, PairsOverlapExactlyWhenTheVolumesMeet) {
    const glm::quat none(1, 0, 0, 0);
    // Half extents, not edge lengths: the box made from it spans -1 to 1 on each axis. That is why
    // a sphere at x = 1.5 with radius 0.6 reaches the face, as 1.5 - 0.6 = 0.9.
    const glm::vec3 cube(1.0f);
    const PhysicsShape box = PhysicsShape::Box({0, 0, 0}, none, cube);
    const PhysicsShape upright = PhysicsShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
    // A cube with half extents of 1, turned 45 degrees about X or Z, reaches up and down by root2.
    // Two such cubes stacked along y therefore touch at a centre distance of 2 * root2, about
    // 2.83, and the last two cases sit 0.1 either side of it.
    const float root2 = std::sqrt(2.0f);
    // Most cases come in pairs just inside and just outside the contact distance. The box corner
    // lies sqrt(3 * 0.25) = 0.866 from (1.5, 1.5, 1.5), so radius 0.8 misses and 0.9 meets. The
    // turned box has its corner at x = 1.414: a sphere of radius 0.25 reaches 1.35 from x = 1.6
    // but only 1.45 from x = 1.7.
    const OverlapCase cases[] = {
        {"spheres within reach", PhysicsShape::Sphere({0, 0, 0}, 1), PhysicsShape::Sphere({1.9f, 0, 0}, 1), true},
        {"spheres apart", PhysicsShape::Sphere({0, 0, 0}, 1), PhysicsShape::Sphere({2.1f, 0, 0}, 1), false},
        {"sphere beside a capsule's side", upright, PhysicsShape::Sphere({1.2f, 0.9f, 0}, 0.8f), true},
        {"sphere past a capsule's end", upright, PhysicsShape::Sphere({0, 2.4f, 0}, 0.8f), false},
        {"sphere on a capsule's end", upright, PhysicsShape::Sphere({0, 2.2f, 0}, 0.8f), true},
        {"crossing capsules within reach", PhysicsShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
         PhysicsShape::Capsule({0, 0.9f, -2}, {0, 0.9f, 2}, 0.5f), true},
        {"crossing capsules apart", PhysicsShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
         PhysicsShape::Capsule({0, 1.1f, -2}, {0, 1.1f, 2}, 0.5f), false},
        {"parallel capsules within reach", upright, PhysicsShape::Capsule({0.9f, -1, 0}, {0.9f, 1, 0}, 0.5f), true},
        {"parallel capsules apart", upright, PhysicsShape::Capsule({1.1f, -1, 0}, {1.1f, 1, 0}, 0.5f), false},
        {"sphere on a box face", box, PhysicsShape::Sphere({1.5f, 0, 0}, 0.6f), true},
        {"sphere near a box corner, apart", box, PhysicsShape::Sphere({1.5f, 1.5f, 1.5f}, 0.8f), false},
        {"sphere on a box corner", box, PhysicsShape::Sphere({1.5f, 1.5f, 1.5f}, 0.9f), true},
        {"sphere at a turned box's corner", PhysicsShape::Box({0, 0, 0}, AroundY(45), cube),
         PhysicsShape::Sphere({1.6f, 0, 0}, 0.25f), true},
        {"sphere past a turned box's corner", PhysicsShape::Box({0, 0, 0}, AroundY(45), cube),
         PhysicsShape::Sphere({1.7f, 0, 0}, 0.25f), false},
        {"same sphere by an unturned box", box, PhysicsShape::Sphere({1.6f, 0, 0}, 0.25f), false},
        {"capsule through a box", box, PhysicsShape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.1f), true},
        {"capsule over a box face", box, PhysicsShape::Capsule({-3, 1.4f, 0}, {3, 1.4f, 0}, 0.5f), true},
        {"capsule above a box face", box, PhysicsShape::Capsule({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.5f), false},
        // Passes the edge x = y = 1 at 0.141 between its ends.
        {"capsule grazing a box edge", box, PhysicsShape::Capsule({-0.5f, 2.7f, 0}, {2.7f, -0.5f, 0}, 0.2f), true},
        {"capsule missing a box edge", box, PhysicsShape::Capsule({-0.5f, 2.7f, 0}, {2.7f, -0.5f, 0}, 0.1f), false},
        {"capsule end short of a box corner", box, PhysicsShape::Capsule({1.5f, 1.5f, 1.5f}, {3, 3, 3}, 0.8f), false},
        {"boxes apart", box, PhysicsShape::Box({2.1f, 0, 0}, none, cube), false},
        {"turned box corner into a box", box, PhysicsShape::Box({2.3f, 0, 0}, AroundY(45), cube), true},
        {"turned box corner short of a box", box, PhysicsShape::Box({2.5f, 0, 0}, AroundY(45), cube), false},
        // Edges crossing at right angles: only their cross product separates the boxes.
        {"crossed box edges apart", PhysicsShape::Box({0, 0, 0}, AroundX(45), cube),
         PhysicsShape::Box({0, 2 * root2 + 0.1f, 0}, AroundZ(45), cube), false},
        {"crossed box edges meeting", PhysicsShape::Box({0, 0, 0}, AroundX(45), cube),
         PhysicsShape::Box({0, 2 * root2 - 0.1f, 0}, AroundZ(45), cube), true},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
        // Overlap has to be symmetric, so each pair is also asked the other way round. A case that
        // works in one order only fails here.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
    }
}

// For a case that misses, distance and normal are placeholders that the loop never compares.
struct RayCase {
    const char* name;
    PhysicsShape shape;
    glm::vec3 origin;
    glm::vec3 direction;
    bool hits;
    float distance;
    glm::vec3 normal;
};

// Distances follow from the geometry. The turned box has its near corner at x = 5 - 0.707, and a
// ray offset by z = 0.2 meets the slanted face 0.2 further on, at 5.2 - 0.707 = 4.493. The low end
// of the upright capsule is at y = 1 - 0.5 = 0.5, which is 2.5 from a start at y = -2. A ray that
// starts inside a shape counts as a miss.
TEST(PhysicsShapeTest, RaysEnterAtTheSurfaceWithItsNormal) {
    const glm::vec3 cube(0.5f);
    const float root2 = std::sqrt(2.0f);
    const RayCase cases[] = {
        {"box face",
         PhysicsShape::Box({5, 0, 0}, glm::quat(1, 0, 0, 0), cube),
         {0, 0, 0},
         {1, 0, 0},
         true,
         4.5f,
         {-1, 0, 0}},
        {"turned box face",
         PhysicsShape::Box({5, 0, 0}, AroundY(45), cube),
         {0, 0, 0.2f},
         {1, 0, 0},
         true,
         5.2f - 0.5f * root2,
         glm::vec3(-1, 0, 1) / root2},
        {"box from above",
         PhysicsShape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), cube),
         {0.2f, 3, 0},
         {0, -1, 0},
         true,
         2.5f,
         {0, 1, 0}},
        {"sphere", PhysicsShape::Sphere({0, 0, 4}, 1), {0, 0, 0}, {0, 0, 1}, true, 3, {0, 0, -1}},
        {"capsule side",
         PhysicsShape::Capsule({3, -1, 0}, {3, 1, 0}, 0.5f),
         {0, 0.5f, 0},
         {1, 0, 0},
         true,
         2.5f,
         {-1, 0, 0}},
        {"capsule end",
         PhysicsShape::Capsule({0, 1, 0}, {0, 3, 0}, 0.5f),
         {0, -2, 0},
         {0, 1, 0},
         true,
         2.5f,
         {0, -1, 0}},
        {"passing a sphere", PhysicsShape::Sphere({0, 2, 4}, 1), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        {"behind the origin", PhysicsShape::Sphere({0, 0, -4}, 1), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        {"beyond the distance", PhysicsShape::Sphere({0, 0, 40}, 1), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        {"from inside a box",
         PhysicsShape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), cube),
         {0, 0, 0},
         {1, 0, 0},
         false,
         0,
         {}},
        {"from inside a capsule",
         PhysicsShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
         {0, 0.9f, 0},
         {0, 1, 0},
         false,
         0,
         {}},
    };
    for (const RayCase& c : cases) {
        // No case expects -1, so a hit that forgets to write its distance fails the comparison
        // instead of passing by chance.
        float distance = -1;
        glm::vec3 normal(0.0f);
        // The reach is 10 for every case, which is what makes the sphere at z = 40 a miss. ASSERT
        // ends the test on a wrong answer, because the distance and normal would then mean
        // nothing.
        ASSERT_EQ(c.shape.Raycast(c.origin, c.direction, 10.0f, &distance, &normal), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
        ExpectNear(normal, c.normal);
    }
}

// World shapes are read straight from the colliders, with no engine frame or physics step in
// between, so this checks the transform arithmetic alone.
TEST(PhysicsShapeTest, CollidersFollowTheirWorldTransform) {
    Engine engine;
    GameObject& parent = engine.ActiveScene().CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(AroundY(90));
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    GameObject& child = engine.ActiveScene().CreateObject("Child", &parent);
    auto* box = child.AddComponent<BoxCollider>();
    // Full edge lengths. The parent's scale of 2 makes them 2, 4 and 8, and the turn swaps x and
    // z, giving world extents of 8, 4 and 2. The centre offset of 1 becomes 2 along world x, so
    // the box is centred at x = 12 and spans 8 to 16.
    box->SetSize({1, 2, 4});
    box->SetCenter({0, 0, 1});

    GameObject& carrier = engine.ActiveScene().CreateObject("Carrier");
    carrier.GetTransform().SetPosition({1, 0, 0});
    // An uneven scale shows how each round shape treats it. The capsule lies along x, so only its
    // length doubles, to 4 (x from -1 to 3), while its radius stays 0.5. The sphere must stay
    // round and takes the largest factor, so its radius becomes 1.
    carrier.GetTransform().SetLocalScale({2, 1, 1});
    auto* capsule = carrier.AddComponent<CapsuleCollider>();
    capsule->SetDirection(CapsuleDirection::X);
    auto* ball = carrier.AddComponent<SphereCollider>();

    struct Case {
        const char* name;
        const Collider* collider;
        glm::vec3 min;
        glm::vec3 max;
    };
    // The turn maps local z to world x; the center offset is scaled and turned too.
    const Case cases[] = {
        {"scaled, turned child box", box, {8, -2, -1}, {16, 2, 1}},
        {"capsule stretched along its axis", capsule, {-1, -0.5f, -0.5f}, {3, 0.5f, 0.5f}},
        {"ball takes the largest scale", ball, {0, -1, -1}, {2, 1, 1}},
    };
    for (const Case& c : cases) {
        const PhysicsShape::Aabb bounds = c.collider->WorldShape().Bounds();
        SCOPED_TRACE(c.name);
        ExpectNear(bounds.min, c.min);
        ExpectNear(bounds.max, c.max);
    }
}

// --- Triggers ------------------------------------------------------------------------------

class PhysicsTest : public ::testing::Test {
protected:
    // Names need not be unique: some tests make several objects with the same name, so the log
    // tells apart only objects that were named differently.
    GameObject& Make(const std::string& name, glm::vec3 position, GameObject* parent = nullptr) {
        GameObject& object = engine.ActiveScene().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // The size is given in full edge lengths, unlike the half extents of PhysicsShape::Box: a size
    // of 2 spans -1 to 1. An object may be given more than one box.
    BoxCollider& AddBox(GameObject& object, glm::vec3 size, bool trigger) {
        auto* box = object.AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return *box;
    }
    SphereCollider& AddSphere(GameObject& object, float radius, bool trigger) {
        auto* sphere = object.AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetTrigger(trigger);
        return *sphere;
    }
    /// Logs "Zone+Mover" when Zone hears Mover enter, "=" for stay and "-" for exit.
    void Record(GameObject& object) {
        // The name is copied into the callbacks, so they do not reach back to the recorded object,
        // which some tests destroy. The other object's name is read when the event arrives.
        const std::string name = object.Name();
        const auto line = [this, name](const char* kind) {
            return [this, name, kind](Collider& other) { log.push_back(name + kind + other.gameObject().Name()); };
        };
        // The subscriptions last until the bag is cleared. Recording the same object twice without
        // clearing would log each of its events twice.
        subscriptions.Add(world.OnTriggerEnter(object, line("+")));
        subscriptions.Add(world.OnTriggerStay(object, line("=")));
        subscriptions.Add(world.OnTriggerExit(object, line("-")));
    }
    // Hands over the lines gathered so far and leaves the log empty, so each check sees only what
    // happened since the previous one.
    Log Take() { return std::exchange(log, {}); }
    /// Lets new components start (a collider takes part once it has), then runs one step.
    void StepOnce() {
        // A frame of zero seconds starts new components and carries out pending destruction but
        // adds no game time, so it runs no physics step of its own. The explicit call after it
        // makes it exactly one step.
        engine.Step(0.0);
        world.Step();
    }

    // Declaration order matters. The engine comes first because the next member binds a reference
    // to its physics, and since members are destroyed in reverse, the subscriptions go before the
    // engine they listen to.
    Engine engine;
    PhysicsWorld& world = engine.Physics();
    Platform::SubscriptionBag subscriptions;
    Log log;
};

TEST_F(PhysicsTest, MovingColliderEntersStaysAndExitsOnBothObjects) {
    GameObject& zone = Make("Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    GameObject& mover = Make("Mover", {-3, 0, 0});
    AddSphere(mover, 0.5f, false);
    Record(zone);
    Record(mover);

    // Half a metre per step: touching from x = -1.5 to 1.5.
    std::vector<Log> steps;
    // The mover is at x = -3 + 0.5 * step. It enters at step 3 (x = -1.5), where the surfaces only
    // just touch, stays for steps 4 to 9 and exits at step 10 (x = 2). Multiples of 0.5 are exact
    // in floating point, so the touching cases do not hang on rounding.
    for (int step = 0; step < 12; ++step) {
        StepOnce();
        steps.push_back(Take());
        // Moved after the step is logged, so step 0 still sees the starting place.
        mover.GetTransform().SetPosition(mover.GetTransform().Position() + glm::vec3(0.5f, 0, 0));
    }
    const Log quiet;
    const Log enter = {"Zone+Mover", "Mover+Zone"};
    const Log stay = {"Zone=Mover", "Mover=Zone"};
    const Log exit = {"Zone-Mover", "Mover-Zone"};
    const std::vector<Log> expected = {quiet, quiet, quiet, enter, stay, stay, stay, stay, stay, stay, exit, quiet};
    EXPECT_EQ(steps, expected);
}

// The step keeps a collider's volume between its setters: a setter counts at the next step
// even while the collider moves (and so is placed from its transform alone).
TEST_F(PhysicsTest, AMovingColliderTakesItsSettersAtTheNextStep) {
    struct Case {
        const char* name;
        bool zoneIsTrigger;
        glm::vec3 moverAt;
        std::function<void(SphereCollider&)> change;
    };
    // Each case is silent until its setter runs. At x = 4 the sphere is 3 from the box face, which
    // radius 3.5 bridges and a centre offset of -4 removes. In the last case the two already
    // overlap, but neither is a trigger, so nothing is reported until one becomes one.
    const Case cases[] = {
        {"radius", true, {4, 0, 0}, [](SphereCollider& s) { s.SetRadius(3.5f); }},
        {"center",
         true,
         {4, 0, 0},
         [](SphereCollider& s) {
             s.SetCenter({-4, 0, 0});
         }},
        {"trigger", false, {0.5f, 0, 0}, [](SphereCollider& s) { s.SetTrigger(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Make("Zone", {0, 0, 0});
        AddBox(zone, {2, 2, 2}, c.zoneIsTrigger);
        GameObject& mover = Make("Mover", c.moverAt);
        SphereCollider& sphere = AddSphere(mover, 0.5f, false);
        Record(zone);
        const auto drift = [&] {
            // A tiny move before every step keeps the collider in motion. Four of them add up to
            // 0.04 along z, too little to change whether the pair overlaps.
            mover.GetTransform().SetPosition(mover.GetTransform().Position() + glm::vec3(0, 0, 0.01f));
            StepOnce();
        };
        // Several steps go by first, so the setter changes a collider that the world already knows
        // and has been following.
        for (int step = 0; step < 3; ++step) drift();
        EXPECT_EQ(Take(), Log{});
        c.change(sphere);
        drift();
        EXPECT_EQ(Take(), Log{"Zone+Mover"});
        engine.Destroy(zone);
        engine.Destroy(mover);
        // Destruction waits for the end of a frame, so this clears both objects away before the
        // next case. The exit it causes is thrown away with the following Take.
        StepOnce();
        Take();
    }
}

TEST_F(PhysicsTest, CollidersOfAnyWorldSizeStillMeetThoseInside) {
    StepOnce();  // no collider at all
    GameObject& huge = Make("Huge", {0, 0, 0});
    // Close to the largest float, about 3.4e38, so squaring such a length overflows to infinity.
    // The collider below reaches an edge of 1000 * 1e30 = 1e33 through its scale instead.
    AddBox(huge, {3e38f, 3e38f, 3e38f}, true);
    GameObject& endless = Make("Endless", {0, 0, 0});
    endless.GetTransform().SetLocalScale(glm::vec3(1e30f));
    AddBox(endless, {1000, 1000, 1000}, false);
    GameObject& small = Make("Small", {5, 0, 0});
    AddSphere(small, 0.5f, false);
    Record(huge);
    StepOnce();
    // The solid pair of Endless and Small overlaps too, but without a trigger it reports nothing.
    // The two enters come in the order in which the colliders were made.
    EXPECT_EQ(Take(), (Log{"Huge+Endless", "Huge+Small"}));
}

TEST_F(PhysicsTest, FiftyStepsRunPerSecondOfGameTime) {
    struct Case {
        float timeScale;
        double frameSeconds;
        int frames;
        long steps;
    };
    // Steps are frames * seconds * time scale * 50. For the long frame that is 2 * 0.1 * 3 * 50 =
    // 30, so one frame has to run 15 steps without dropping any.
    const Case cases[] = {
        {1.0f, 1.0 / 60, 60, 50},   // some frames have no step
        {1.0f, 1.0 / 30, 30, 50},   // some have two
        {2.0f, 1.0 / 60, 60, 100},  // game speed doubles the steps
        {3.0f, 0.1, 2, 30},         // a long frame runs them all
        {0.0f, 1.0 / 60, 60, 0},    // paused
    };
    for (const Case& c : cases) {
        // A new engine for each case, because the step count and the leftover time would otherwise
        // carry over.
        Engine caseEngine;
        caseEngine.GetTime().SetTimeScale(c.timeScale);
        GameObject& zone = caseEngine.ActiveScene().CreateObject("Zone");
        AddSphere(zone, 1, true);
        int stays = 0;
        Platform::SubscriptionBag bag;
        bag.Add(caseEngine.Physics().OnTriggerStay(zone, [&](Collider&) { ++stays; }));
        AddSphere(caseEngine.ActiveScene().CreateObject("Mover"), 1, false);
        // Starts the colliders without spending game time, so the very first counted step already
        // finds them overlapping.
        caseEngine.Step(0.0);
        for (int frame = 0; frame < c.frames; ++frame) caseEngine.Step(c.frameSeconds);
        EXPECT_EQ(caseEngine.Physics().StepCount(), c.steps) << "time scale " << c.timeScale;
        // The first step reports the enter and each later one a stay, hence one fewer than the
        // steps. The max covers the paused case, where 0 - 1 would give -1.
        EXPECT_EQ(stays, std::max(0L, c.steps - 1)) << "time scale " << c.timeScale;
    }
}

/// Logs its start; optionally listens, from its start on, to its object's trigger enters.
class StartLogger final : public Platform::Component {
public:
    void Start() override {
        log->push_back("Start");
        if (!listen) return;
        // Subscribing here rather than at creation means that an enter delivered before this point
        // is missed. The test of new colliders depends on that.
        Lifetime().Add(GetWorld().Physics().OnTriggerEnter(gameObject(), [this](Collider& other) {
            log->push_back(gameObject().Name() + " heard " + other.gameObject().Name());
        }));
    }
    // Has to be set before the frame that starts the component, as Start writes through it without
    // a check. The tests set it right after adding the component.
    Log* log = nullptr;
    // Read once, in Start, so changing it later has no effect.
    bool listen = false;
};

TEST_F(PhysicsTest, AFrameDeliversItsStepsBeforeTheStarts) {
    GameObject& zone = Make("Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    Record(zone);
    engine.Step(0.0);
    GameObject& mover = Make("Mover", {0, 0, 0});
    AddSphere(mover, 0.5f, false);
    mover.AddComponent<StartLogger>()->log = &log;
    // No game time passes, so the mover starts but no step runs. It overlaps the zone from here
    // on, yet the zone hears of it only in the next frame.
    engine.Step(0.0);
    EXPECT_EQ(Take(), Log{"Start"});
    zone.AddComponent<StartLogger>()->log = &log;
    // Exactly one step's worth of time. The zone's new logger is still waiting to start, so the
    // log shows the step's event first and the start after it.
    engine.Step(PhysicsWorld::kStepSeconds);
    EXPECT_EQ(Take(), (Log{"Zone+Mover", "Start"}));
}

TEST_F(PhysicsTest, ANewColliderTakesPartOnceItsObjectHasStarted) {
    // A carrier made inside a station's volume subscribes in its Start, which comes after
    // the frame's physics: its first overlap waits for the next step.
    GameObject& zone = Make("Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    engine.Step(0.0);
    GameObject& carrier = Make("Carrier", {0, 0, 0});
    AddSphere(carrier, 0.5f, false);
    auto* listener = carrier.AddComponent<StartLogger>();
    listener->log = &log;
    listener->listen = true;
    // The step in this frame runs before the carrier starts. Were the collider already taking
    // part, its enter would be delivered with nobody subscribed, and the next step would bring
    // only a stay.
    engine.Step(PhysicsWorld::kStepSeconds);
    EXPECT_EQ(Take(), Log{"Start"});
    engine.Step(PhysicsWorld::kStepSeconds);
    EXPECT_EQ(Take(), Log{"Carrier heard Zone"});
}

TEST_F(PhysicsTest, EndingAnOverlapReportsExitOnBothObjects) {
    struct Case {
        const char* name;
        std::function<void(GameObject& zone, GameObject& mover, Collider& moverCollider)> end;
        bool destroys;  // destruction takes effect at the end of the frame
    };
    // The cases fall into two kinds. Switching something off ends the overlap inside the call
    // itself, while destroying it does so only when the frame ends. Acting on a parent has to
    // reach the child's collider as well.
    const Case cases[] = {
        {"deactivate the trigger's object", [](GameObject& zone, GameObject&, Collider&) { zone.SetActive(false); },
         false},
        {"deactivate the other object", [](GameObject&, GameObject& mover, Collider&) { mover.SetActive(false); },
         false},
        {"disable the other collider", [](GameObject&, GameObject&, Collider& c) { c.SetEnabled(false); }, false},
        {"deactivate the other's parent",
         [](GameObject&, GameObject& mover, Collider&) { mover.Parent()->SetActive(false); }, false},
        {"destroy the trigger's object", [this](GameObject& zone, GameObject&, Collider&) { engine.Destroy(zone); },
         true},
        {"destroy the other's parent",
         [this](GameObject&, GameObject& mover, Collider&) { engine.Destroy(*mover.Parent()); }, true},
    };
    // After switching back on, only the set of events is checked, not which object hears first.
    const auto sorted = [](Log l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Make("Zone", {0, 0, 0});
        AddBox(zone, {2, 2, 2}, true);
        GameObject& holder = Make("Holder", {0, 0, 0});
        GameObject& mover = Make("Mover", {0, 0, 0}, &holder);
        Collider& moverCollider = AddSphere(mover, 0.5f, false);
        // The plain references dangle once a case has destroyed its object. These report null
        // instead, which lets the cleanup below tell what is left.
        const Platform::Ref<GameObject> zoneRef(&zone);
        const Platform::Ref<GameObject> holderRef(&holder);
        Record(zone);
        Record(mover);
        StepOnce();
        ASSERT_EQ(Take(), (Log{"Zone+Mover", "Mover+Zone"}));

        c.end(zone, mover, moverCollider);
        if (c.destroys) {
            // Nothing may be reported yet: the destroyed object lives on until the frame ends, and
            // the zero-second frame below brings that about.
            EXPECT_EQ(Take(), Log{});
            engine.Step(0.0);
        }
        // For the cases that only switch something off, no step has run since, so the exits must
        // have come from the setter.
        EXPECT_EQ(Take(), (Log{"Zone-Mover", "Mover-Zone"}));
        StepOnce();
        EXPECT_EQ(Take(), Log{}) << "the ended overlap is not reported again";
        EXPECT_EQ(world.OverlapCount(), 0);

        if (!c.destroys) {
            // Switched back on, the overlap starts anew at the next step.
            zone.SetActive(true);
            // All four switches are set whichever one the case used; those that were already on
            // stay as they are.
            holder.SetActive(true);
            mover.SetActive(true);
            moverCollider.SetEnabled(true);
            StepOnce();
            EXPECT_EQ(sorted(Take()), sorted({"Zone+Mover", "Mover+Zone"}));
        }
        // Cleared before the cleanup so that the exits it causes do not land in the next case's
        // log.
        subscriptions.Clear();
        // The mover needs no entry of its own, as it is destroyed along with its parent.
        for (const Platform::Ref<GameObject>& ref : {zoneRef, holderRef}) {
            if (GameObject* object = ref.Get()) engine.Destroy(*object);
        }
        engine.Step(0.0);
    }
}

TEST_F(PhysicsTest, SeveralTriggersReportInRegistrationOrder) {
    GameObject& first = Make("First", {0, 0, 0});
    AddBox(first, {4, 2, 2}, true);
    GameObject& second = Make("Second", {0.5f, 0, 0});
    AddSphere(second, 1.5f, true);
    GameObject& third = Make("Third", {-0.5f, 0, 0});
    AddBox(third, {2, 2, 2}, true);
    GameObject& mover = Make("Mover", {0, 0, 3});
    AddSphere(mover, 0.4f, false);
    // The mover subscribes first although its collider was made last. The expected order follows
    // the colliders' creation, so the order of subscribing must not matter.
    for (GameObject* object : {&mover, &first, &second, &third}) Record(*object);

    // The triggers overlap each other from the start.
    StepOnce();
    // Pairs are ordered by their earlier collider, then by their later one, and within a pair the
    // earlier one hears first.
    EXPECT_EQ(Take(),
              (Log{"First+Second", "Second+First", "First+Third", "Third+First", "Second+Third", "Third+Second"}));

    mover.GetTransform().SetPosition({0, 0, 0});
    StepOnce();
    // All enters of the step come before its stays, even though the pair of First and Second ranks
    // ahead of the pairs with Mover.
    EXPECT_EQ(Take(),
              (Log{"First+Mover", "Mover+First", "Second+Mover", "Mover+Second", "Third+Mover", "Mover+Third",
                   "First=Second", "Second=First", "First=Third", "Third=First", "Second=Third", "Third=Second"}));

    second.SetActive(false);
    // Taken without a step: switching the object off reports its exits at once, ordered by pair as
    // in a step, and leaves the other overlaps alone.
    EXPECT_EQ(Take(),
              (Log{"First-Second", "Second-First", "Second-Third", "Third-Second", "Second-Mover", "Mover-Second"}));

    mover.GetTransform().SetPosition({0, 0, 3});
    StepOnce();
    // Exits come ahead of stays too. Second is still off, so it appears in neither.
    EXPECT_EQ(Take(), (Log{"First-Mover", "Mover-First", "Third-Mover", "Mover-Third", "First=Third", "Third=First"}));
}

TEST_F(PhysicsTest, AStepReportsExitsBeforeEnters) {
    // A carrier stepping from one station volume straight into the next leaves the first
    // before it enters the second, whatever their registration order.
    GameObject& next = Make("Next", {2, 0, 0});
    AddBox(next, {1, 1, 1}, true);
    GameObject& last = Make("Last", {0, 0, 0});
    AddBox(last, {1, 1, 1}, true);
    GameObject& mover = Make("Mover", {0, 0, 0});
    AddSphere(mover, 0.3f, false);
    Record(mover);
    StepOnce();
    Take();
    // One jump of 2 takes the mover from the box spanning -0.5 to 0.5 into the one spanning 1.5 to
    // 2.5, so both changes fall in the same step.
    mover.GetTransform().SetPosition({2, 0, 0});
    StepOnce();
    EXPECT_EQ(Take(), (Log{"Mover-Last", "Mover+Next"}));
}

TEST_F(PhysicsTest, OnlyPairsWithATriggerOnDifferentObjectsReport) {
    GameObject& wall = Make("Wall", {0, 0, 0});
    AddBox(wall, {2, 2, 2}, false);
    GameObject& crate = Make("Crate", {0.5f, 0, 0});
    AddBox(crate, {2, 2, 2}, false);
    GameObject& station = Make("Station", {0, 0, 0});
    // This solid box overlaps Wall, Crate and Seat as well, but those are solid pairs and stay
    // silent. Each of the three therefore hears Station once, through its trigger only.
    AddBox(station, {1, 1, 1}, false);
    AddBox(station, {3, 3, 3}, true);  // its own body inside: not reported
    GameObject& seat = Make("Seat", {0, 0, 0}, &station);
    AddSphere(seat, 0.5f, false);  // a child is another object: reported
    for (GameObject* object : {&wall, &crate, &station, &seat}) Record(*object);
    StepOnce();
    EXPECT_EQ(Take(),
              (Log{"Wall+Station", "Station+Wall", "Crate+Station", "Station+Crate", "Station+Seat", "Seat+Station"}));
}

TEST_F(PhysicsTest, CallbacksMaySwitchCollidersOffWhileEventsAreDelivered) {
    GameObject& first = Make("First", {0, 0, 0});
    AddBox(first, {2, 2, 2}, true);
    GameObject& mover = Make("Mover", {0, 0, 0});
    AddSphere(mover, 0.5f, false);
    // Made after the mover, so its pair with First is delivered second. That order gives the
    // mover's callback the chance to switch this object off in time.
    GameObject& second = Make("Second", {0, 0, 0});
    AddBox(second, {2, 2, 2}, false);
    Record(first);
    Record(second);
    Record(mover);

    // The mover, on hearing the trigger, switches the second object off before that
    // object's pair with the trigger is delivered: nobody hears of that pair at all.
    subscriptions.Add(world.OnTriggerEnter(mover, [&](Collider&) { second.SetActive(false); }));
    StepOnce();
    EXPECT_EQ(Take(), (Log{"First+Mover", "Mover+First"}));
    // Drops the switching callback along with the recorders, which is why First and Mover are
    // recorded again below. Second remains switched off for the rest of the test.
    subscriptions.Clear();

    // The trigger switches the mover off on hearing it: the mover never heard the enter,
    // so only the trigger hears the exit.
    Record(first);
    Record(mover);
    // Ends the current overlap so that it can begin again with the new callback in place. The
    // exits this causes are thrown away.
    mover.SetActive(false);
    Take();
    subscriptions.Add(world.OnTriggerEnter(first, [&](Collider&) { mover.SetActive(false); }));
    mover.SetActive(true);
    StepOnce();
    EXPECT_EQ(Take(), (Log{"First+Mover", "First-Mover"}));
    // Switching off during delivery must also remove the pair itself, not just silence its events.
    EXPECT_EQ(world.OverlapCount(), 0);
}

/// Mixed shapes and sizes, with a few triggers too wide for the grid to take cell by cell
/// and a solid hall around everything, some of them carried by moving parents; every other
/// collider sits `farOffset` away. They move as `motion` says, long enough for those that
/// stand to settle into the static grid and leave it again. After every step the overlaps
/// known from the events must be exactly those that testing every pair finds, and rays must
/// hit what testing every collider finds.
class BroadPhaseTest : public PhysicsTest {
protected:
    enum class Motion {
        Everything,  // every collider drifts at every step
        InTurns,     // each stands for a while, then moves for a while; parents carry some
    };

    // Each round runs a step, compares events and rays with the plain check, and only then moves
    // things. The order matters: the shapes read for the comparison must be the ones the step saw.
    void CheckAgainstEveryPair(glm::vec3 farOffset, Motion motion, int steps) {
        // Smaller than many of the colliders, whose box edges run up to 3, so one collider often
        // covers several cells and a pair can meet in more than one of them.
        world.SetCellSize(1.5f);
        // The fixed seed makes a failure repeatable. Each value drawn shifts all later ones, so
        // adding or removing a draw changes the whole layout.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(-12.0f, 12.0f);
        std::uniform_real_distribution<float> size(0.2f, 3.0f);
        std::uniform_real_distribution<float> angle(0.0f, 360.0f);
        std::vector<GameObject*> carriers;
        for (int i = 0; i < 4; ++i)
            carriers.push_back(&Make("Carrier" + std::to_string(i), {place(random), 0, place(random)}));
        std::vector<Collider*> colliders;
        for (int i = 0; i < 300; ++i) {
            const glm::vec3 offset = i % 2 == 0 ? glm::vec3(0.0f) : farOffset;
            // Only in turns, every tenth object gets a parent, 30 in all, spread over the four
            // carriers. Their indices are even, so none of them lies in the far group.
            GameObject* parent = motion == Motion::InTurns && i % 10 == 0
                                     ? carriers[static_cast<std::size_t>(i / 10 % 4)]
                                     : nullptr;
            GameObject& object = Make(std::to_string(i),
                                      glm::vec3(place(random), place(random) * 0.2f, place(random)) + offset, parent);
            object.GetTransform().SetRotation(AroundY(angle(random)) * AroundX(angle(random)));
            // Of the 300, the capsules are the triggers, while the boxes and spheres are solid.
            const bool trigger = i % 3 == 0;
            if (i % 3 == 1) {
                colliders.push_back(&AddBox(object, {size(random), size(random), size(random)}, trigger));
            } else if (i % 3 == 2) {
                colliders.push_back(&AddSphere(object, size(random) * 0.5f, trigger));
            } else {
                auto* capsule = object.AddComponent<CapsuleCollider>();
                capsule->SetRadius(size(random) * 0.3f);
                capsule->SetHeight(size(random) * 2.0f);
                capsule->SetTrigger(trigger);
                colliders.push_back(capsule);
            }
        }
        for (int i = 0; i < 3; ++i) {
            colliders.push_back(&AddSphere(Make("Wide", {place(random), 0, place(random)}), 5, true));
        }
        colliders.push_back(&AddBox(Make("Hall", {0, 0, 0}), {60, 8, 60}, false));

        // One collider per object, so an event names its pair: (this object's collider, other).
        using Directed = std::pair<const Collider*, const Collider*>;
        // An overlap is held twice, once from each side, so a missing event on either object shows
        // up as a difference.
        std::set<Directed> known;
        for (Collider* collider : colliders) {
            GameObject& object = collider->gameObject();
            // The callbacks refer to a local set, so the events they hear must arrive while this
            // method is running.
            subscriptions.Add(world.OnTriggerEnter(object, [&known, collider](Collider& other) {
                EXPECT_TRUE(known.insert({collider, &other}).second) << "entered twice";
            }));
            subscriptions.Add(world.OnTriggerExit(object, [&known, collider](Collider& other) {
                EXPECT_EQ(known.erase({collider, &other}), 1u) << "exit without enter";
            }));
        }
        // Spreads the colliders over layers 0 to 3 for the ray masks below.
        for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->gameObject().SetLayer(static_cast<int>(i % 4));
        std::uniform_real_distribution<float> drift(-0.4f, 0.4f);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        // In turns, a third of the colliders moves for 40 steps and then stands for 80. Steps 0 to
        // 39 move indices 0, 3, 6 and so on, steps 40 to 79 move 2, 5, 8, and steps 80 to 119 move
        // 1, 4, 7.
        const auto moves = [&](std::size_t i, int step) {
            return motion == Motion::Everything || (static_cast<int>(i) + step / 40) % 3 == 0;
        };
        for (int step = 0; step < steps; ++step) {
            StepOnce();
            std::set<Directed> expected;
            for (const Collider* a : colliders) {
                for (const Collider* b : colliders) {
                    if (a != b && (a->IsTrigger() || b->IsTrigger()) && a->WorldShape().Overlaps(b->WorldShape())) {
                        expected.insert({a, b});
                    }
                }
            }
            ASSERT_EQ(known, expected) << "step " << step;
            // Two empty sets would also be equal. This makes sure that the comparison above had
            // something to compare.
            ASSERT_GT(expected.size(), 100u);

            for (int ray = 0; ray < 20; ++ray) {
                const glm::vec3 origin(place(random), place(random) * 0.2f, place(random));
                const glm::vec3 direction(unit(random), unit(random) * 0.3f, unit(random));
                // Picks one layer, and adds layer 2 for every third ray. Ray 0 gives 1 | 4 = 5,
                // layers 0 and 2; ray 6 gives 4 | 4 = 4, layer 2 alone.
                const int mask = 1 << (ray % 4) | (ray % 3 == 0 ? 1 << 2 : 0);
                const float reach = ray % 2 == 0 ? 4.0f : 40.0f;
                std::vector<std::pair<float, const Collider*>> every;
                for (const Collider* c : colliders) {
                    float distance = 0.0f;
                    glm::vec3 normal;
                    // A shape is given a direction of unit length, while the world is given the
                    // raw one further down. Equal distances therefore also show that the world
                    // scales it.
                    if (((mask >> c->gameObject().Layer()) & 1) != 0 &&
                        c->WorldShape().Raycast(origin, direction / glm::length(direction), reach, &distance,
                                                &normal)) {
                        every.emplace_back(distance, c);
                    }
                }
                std::vector<RaycastHit> hits;
                world.RaycastAll(origin, direction, reach, mask, hits);
                ASSERT_EQ(hits.size(), every.size()) << "step " << step << " ray " << ray;
                RaycastHit nearest;
                ASSERT_EQ(world.Raycast(origin, direction, reach, mask, &nearest), !every.empty());
                if (every.empty()) continue;
                // Pairs compare by their first member, the distance, so the smallest pair is the
                // nearest hit.
                const float best = std::min_element(every.begin(), every.end())->first;
                // Only distances are compared, not colliders, because two surfaces can lie equally
                // near and either is then a right answer.
                EXPECT_NEAR(nearest.distance, best, 1e-4f) << "step " << step << " ray " << ray;
                EXPECT_NEAR(hits[0].distance, best, 1e-4f);
            }

            for (std::size_t i = 0; i < colliders.size(); ++i) {
                if (!moves(i, step)) continue;
                Platform::Transform& t = colliders[i]->transform();
                t.SetPosition(t.Position() + glm::vec3(drift(random), 0, drift(random)));
            }
            if (motion == Motion::InTurns) {
                // A carrier walks for a while (its colliders go with it); a box that stands
                // changes its size.
                GameObject& carrier = *carriers[static_cast<std::size_t>(step / 30 % 4)];
                carrier.GetTransform().SetPosition(carrier.GetTransform().Position() + glm::vec3(0.3f, 0, -0.2f));
                if (step % 35 == 34) {
                    // The index has the form 1 + 3k, and those entries were made as boxes, which
                    // is what allows the cast. At step 34 it is 1 + 3 * 6 = 19.
                    auto* box = static_cast<BoxCollider*>(colliders[static_cast<std::size_t>(1 + 3 * (step % 7))]);
                    box->SetSize(box->Size() * 1.5f);
                }
            }
        }
    }
};

TEST_F(BroadPhaseTest, FindsExactlyThePairsThatOverlap) {
    CheckAgainstEveryPair(glm::vec3(0.0f), Motion::Everything, 20);
}

// Far-apart groups make the grid hash its cells rather than lay out one box of them.
TEST_F(BroadPhaseTest, FindsThemInFarApartGroupsToo) { CheckAgainstEveryPair({700, 50, -400}, Motion::Everything, 20); }

// Colliders settle into the static grid, keep their pairs there and leave it when they, a
// parent or their size changes.
TEST_F(BroadPhaseTest, FindsThemWhileSomeStandAndOthersMove) {
    // At 40 steps a turn, 160 steps make four turns. Each third of the colliders gets to move and
    // to stand, and the first third moves again after having stood.
    CheckAgainstEveryPair(glm::vec3(0.0f), Motion::InTurns, 160);
}

TEST_F(PhysicsTest, OverlapsBeyondTheCapAreNotKeptAndSaySoOnce) {
    // 400 huge triggers in one place: 79,800 pairs, more than the physics keeps.
    for (int i = 0; i < 400; ++i) AddBox(Make("Zone" + std::to_string(i), {0, 0, 0}), {1000, 1000, 1000}, true);
    GameObject& mover = Make("Mover", {0, 0, 0});
    AddSphere(mover, 0.5f, false);
    // Forgets earlier messages, so that the search at the end counts only those of this test.
    Platform::Log::ClearHistory();
    for (int step = 0; step < 3 * PhysicsWorld::kSettleSteps; ++step) {
        StepOnce();
        // Checked at every step: the count has to sit exactly at the cap while the triggers stand
        // and the mover keeps moving.
        ASSERT_EQ(world.OverlapCount(), PhysicsWorld::kMaxPairs) << "step " << step;
        mover.GetTransform().SetPosition({0.01f * static_cast<float>(step), 0, 0});
    }
    const std::string history = Platform::Log::History();
    const std::string says = "more than 65536 overlapping pairs";
    // Needed before the next check, since with no message at all both searches would return npos
    // and compare equal. When they find the same position, the text occurs once.
    ASSERT_NE(history.find(says), std::string::npos) << history;
    EXPECT_EQ(history.find(says), history.rfind(says)) << "said once";
}

// --- Ray casts -----------------------------------------------------------------------------

class RaycastTest : public PhysicsTest {
protected:
    // Runs before each test of the fixture. The boxes are 1 wide, so from the origin their near
    // faces lie at 2.5, 4.5 and 9.5, and the capsule's side at 14.5. No step is run here: the
    // tests expect rays to find these colliders straight away.
    void SetUp() override {
        // Along +z from the origin: a trigger at 3, boxes at 5 and 10, a capsule at 15.
        AddOn("Zone", 1, {0, 0, 3}, true);
        AddOn("Near", 1, {0, 0, 5}, false);
        AddOn("Far", 2, {0, 0, 10}, false);
        GameObject& pole = Make("Pole", {0, 0, 15});
        pole.SetLayer(3);
        pole.AddComponent<CapsuleCollider>();
    }
    void AddOn(const std::string& name, int layer, glm::vec3 position, bool trigger) {
        GameObject& object = Make(name, position);
        object.SetLayer(layer);
        AddBox(object, {1, 1, 1}, trigger);
    }
    // Reads through the hit's collider, so it may be called only after a cast that found
    // something.
    static std::string NameOf(const RaycastHit& hit) { return hit.collider->gameObject().Name(); }
};

TEST_F(RaycastTest, NearestHitOnTheMaskedLayers) {
    struct Case {
        int mask;
        bool hitTriggers;
        float maxDistance;
        const char* expected;  // null: no hit
        float distance;
    };
    // Bit n of the mask selects layer n. Far has its face at 9.5, so a reach of 9 misses it
    // although its layer is selected, and a mask of 0 selects nothing.
    const Case cases[] = {
        {PhysicsWorld::kAllLayers, true, 100, "Zone", 2.5f},
        {PhysicsWorld::kAllLayers, false, 100, "Near", 4.5f},
        {1 << 1, true, 100, "Zone", 2.5f},
        {1 << 2, true, 100, "Far", 9.5f},
        {(1 << 2) | (1 << 3), true, 100, "Far", 9.5f},
        {1 << 3, true, 100, "Pole", 14.5f},
        {1 << 0, true, 100, nullptr, 0},
        {1 << 2, true, 9.0f, nullptr, 0},
        {0, true, 100, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose. Distances must still come out in world units, so
        // Zone is at 2.5 and not at 1.25.
        const bool found = world.Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, &hit, c.hitTriggers);
        SCOPED_TRACE("mask " + std::to_string(c.mask) + " triggers " + std::to_string(c.hitTriggers));
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(NameOf(hit), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.point, {0, 0, c.distance});
        ExpectNear(hit.normal, {0, 0, -1});
    }
}

TEST_F(RaycastTest, AllHitsComeNearestFirst) {
    std::vector<RaycastHit> hits;
    // Cast backwards from z = 20, so the order is the reverse of the fixture's row. The capsule's
    // surface is at 15.5, which gives the 4.5 checked below.
    ASSERT_EQ(world.RaycastAll({0, 0, 20}, {0, 0, -1}, 100, PhysicsWorld::kAllLayers, hits), 4);
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const RaycastHit& hit : hits) names.push_back(NameOf(hit));
    EXPECT_EQ(names, (std::vector<std::string>{"Pole", "Far", "Near", "Zone"}));
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);

    // The vector still holds the four earlier hits. The first entry must now be Near, so a cast
    // replaces the contents rather than adding to them. Zone shares the layer but is left out as a
    // trigger.
    EXPECT_EQ(world.RaycastAll({0, 0, 20}, {0, 0, -1}, 100, (1 << 1), hits, false), 1);
    EXPECT_EQ(NameOf(hits[0]), "Near");
    // A ray that starts inside a collider does not report it.
    EXPECT_EQ(world.RaycastAll({0, 0, 5}, {0, 0, 1}, 100, PhysicsWorld::kAllLayers, hits), 2);
    // The ray starts at the centre of Near and heads away from Zone, which leaves Far and Pole.
    EXPECT_EQ(NameOf(hits[0]), "Far");
}

TEST_F(RaycastTest, LayerChangesCountAtOnceAndMovesAtTheNextStep) {
    GameObject& near = *engine.ActiveScene().Find("Near");
    near.SetLayer(0);  // an exhausted rock leaves the masked layer
    // Near is the only solid collider on layer 1, as Zone is a trigger and triggers are left out
    // here. Passing null for the hit asks only whether there is one.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 8, 1 << 1, nullptr, false));
    near.SetLayer(1);

    // Not seen by rays until a step has run: the first cast still gives 5 - 0.5 = 4.5, and the one
    // after the step gives 7 - 0.5 = 6.5.
    near.GetTransform().SetPosition({0, 0, 7});
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 1, &hit, false));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f) << "rays see the place of the last step";
    StepOnce();
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 1, &hit, false));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);

    // Switched off, a collider is gone for rays at once.
    near.SetActive(false);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, PhysicsWorld::kAllLayers, &hit, false));
    EXPECT_EQ(NameOf(hit), "Far");
}

}  // namespace
