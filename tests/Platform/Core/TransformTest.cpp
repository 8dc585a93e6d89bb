/*
 * Builds small hierarchies in a scene and checks how local and world poses follow from each other,
 * then checks the rotation helpers on their own. World values come from the local ones and the
 * parent chain, so the tests set one side and read the other. Forward is +z, right is +x and up is
 * +y, and angles are given in degrees. Comparisons allow a small tolerance, since the poses pass
 * through float rotations.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Engine/Engine.h"

namespace {

using Platform::Engine;
using Platform::GameObject;
using Platform::Transform;

constexpr float kTolerance = 1e-4f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, kTolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

/// Rotations q and -q are the same rotation.
void ExpectSameRotation(glm::quat actual, glm::quat expected) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so a
    // tolerance of 1e-4 here admits about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

// angleAxis expects an axis of length 1, which the callers have to pass.
glm::quat Degrees(float angle, glm::vec3 axis) { return glm::angleAxis(glm::radians(angle), axis); }

TEST(TransformTest, SetParentKeepsTheWorldPose) {
    Engine engine;
    Transform& parent = engine.ActiveScene().CreateObject("Parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Degrees(90, {0, 1, 0}));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = engine.ActiveScene().CreateObject("Child").GetTransform();
    child.SetPosition({1, 2, 3});
    child.SetRotation(Degrees(30, {1, 0, 0}));

    child.SetParent(&parent);
    EXPECT_EQ(child.Parent(), &parent);
    ExpectNear(child.Position(), {1, 2, 3}, "world position");
    ExpectSameRotation(child.Rotation(), Degrees(30, {1, 0, 0}));
    ExpectNear(child.LossyScale(), {1, 1, 1}, "world scale");
    // (1,2,3) - (10,0,0), turned back by 90 degrees about y, halved.
    ExpectNear(child.LocalPosition(), {-1.5f, 1, -4.5f}, "local position");
    // World scale 1 under a parent of scale 2 needs a local scale of 1 / 2.
    ExpectNear(child.LocalScale(), {0.5f, 0.5f, 0.5f}, "local scale");

    // Only the parent's y changes, from 0 to 5, and the child's world y follows from 2 to 7. Its
    // local values stay as they are.
    parent.SetPosition({10, 5, 0});
    ExpectNear(child.Position(), {1, 7, 3}, "world position after the parent moved");

    child.SetParent(nullptr);
    ExpectNear(child.Position(), {1, 7, 3}, "world position back at the root");
    ExpectNear(child.LocalPosition(), {1, 7, 3}, "root local position");
    EXPECT_EQ(engine.ActiveScene().Roots().size(), 2u);

    // The local (1,7,3) is doubled to (2,14,6), turned 90 degrees about y to (6,14,-2) and moved
    // by (10,5,0), so the child lands at (16,19,-2).
    child.SetParent(&parent, false);  // keeps the local values instead
    ExpectNear(child.LocalPosition(), {1, 7, 3}, "local position kept");
    ExpectNear(child.Position(), parent.TransformPoint({1, 7, 3}), "world position moved with the parent");
    ExpectNear(parent.InverseTransformPoint(child.Position()), {1, 7, 3}, "inverse transform");
}

TEST(TransformTest, ChildrenKeepTheirOrderAndAParentInsideTheSubtreeIsRefused) {
    Engine engine;
    GameObject& root = engine.ActiveScene().CreateObject("Root");
    Transform& a = engine.ActiveScene().CreateObject("A", &root).GetTransform();
    Transform& b = engine.ActiveScene().CreateObject("B", &root).GetTransform();
    Transform& c = engine.ActiveScene().CreateObject("C", &root).GetTransform();
    Transform& r = root.GetTransform();
    auto names = [&] {
        std::string text;
        for (const Transform* child : r.Children()) text += child->gameObject().Name();
        return text;
    };
    EXPECT_EQ(names(), "ABC");
    EXPECT_EQ(r.GetChild(1), &b);

    // Leaving and coming back puts B at the end of the child list, not in its old place: ABC, AC,
    // ACB.
    b.SetParent(nullptr);
    b.SetParent(&r);
    EXPECT_EQ(names(), "ACB");
    EXPECT_EQ(b.gameObject().Path(), "Root/B");

    r.SetParent(&c);  // would make a cycle
    // Both calls are refused without an error and leave the root where it was, as the null parent
    // below shows.
    r.SetParent(&r);
    EXPECT_EQ(r.Parent(), nullptr);
    EXPECT_TRUE(c.IsChildOf(r));
    EXPECT_FALSE(r.IsChildOf(c));
    EXPECT_EQ(engine.ActiveScene().Find("Root/C"), &c.gameObject());
    EXPECT_EQ(&a.gameObject(), engine.ActiveScene().Find("Root/A"));
}

TEST(TransformTest, LookRotationPointsForwardAlongTheDirectionWithUpKeptUp) {
    // Some directions are not of length 1, such as (-2,0,2), so the result is compared with the
    // normalized direction.
    const glm::vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-2, 0, 2}, {0.3f, -0.5f, 2}, {1, 4, -1}};
    for (const glm::vec3 direction : directions) {
        const glm::quat rotation = Platform::LookRotation(direction);
        const std::string what = "looking along (" + std::to_string(direction.x) + ", " + std::to_string(direction.y) +
                                 ", " + std::to_string(direction.z) + ")";
        ExpectNear(rotation * glm::vec3(0, 0, 1), glm::normalize(direction), what);
        EXPECT_NEAR((rotation * glm::vec3(1, 0, 0)).y, 0.0f, kTolerance) << what << ": right stays level";
        EXPECT_GT((rotation * glm::vec3(0, 1, 0)).y, 0.0f) << what << ": up stays up";
    }
    // Straight up and down are parallel to the up axis, which leaves the sideways direction open,
    // so only forward is checked.
    ExpectNear(Platform::LookRotation({0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0}, "straight up");
    ExpectNear(Platform::LookRotation({0, -3, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}, "straight down");
    // A zero direction has nothing to look along and gives the identity; glm::quat takes w first.
    ExpectSameRotation(Platform::LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));

    Engine engine;
    Transform& parent = engine.ActiveScene().CreateObject("Parent").GetTransform();
    parent.SetRotation(Degrees(90, {0, 1, 0}));
    Transform& child = engine.ActiveScene().CreateObject("Child", &parent.gameObject()).GetTransform();
    // The child has no rotation of its own, so it shows the parent's 90 degrees about y, which
    // turn +z to +x.
    ExpectNear(child.Forward(), {1, 0, 0}, "a child faces where its parent faces");
    // SetRotation takes a world rotation, so the parent's 90 degrees must not be added on top.
    // Facing -z is half a turn about y, which also takes right to -x.
    child.SetRotation(Platform::LookRotation({0, 0, -1}));
    ExpectNear(child.Forward(), {0, 0, -1}, "world rotation set under a turned parent");
    ExpectNear(child.Right(), {-1, 0, 0}, "right");
}

TEST(TransformTest, RotateTowardsTurnsByAtMostTheGivenAngle) {
    const glm::quat from(1, 0, 0, 0);
    const glm::quat to = Degrees(90, {0, 1, 0});
    ExpectSameRotation(Platform::RotateTowards(from, to, 30), Degrees(30, {0, 1, 0}));
    // 120 degrees is more than the 90 between the two, so the turn stops at the target and does
    // not overshoot.
    ExpectSameRotation(Platform::RotateTowards(from, to, 120), to);
    ExpectSameRotation(Platform::RotateTowards(to, to, 5), to);
}

}  // namespace
