#pragma once
// A body that walks on the NavMeshSurfaces, steered by the Engine's DetourCrowd: it plans a
// path to its destination, avoids other agents, brakes to stop within its stopping distance,
// and turns toward its velocity by at most its angular speed. Move(offset) steps it directly
// along the surface without planning (the player's joystick). Its transform follows the agent;
// moving the transform from game code places the agent there at the next navigation update.
/// Registers with the Engine's NavigationWorld while enabled; disabling it drops its path.
/// A path is planned a few frames after SetDestination at most (requests are spread out);
/// until then RemainingDistance() is the straight distance to the destination. The agent
/// stops within its stopping distance + 5 cm of the path's end; pushed more than 8 cm beyond
/// its stopping distance by others, it walks back.

#include <cstdint>

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class NavigationWorld;

class NavMeshAgent final : public Component {
public:
    ~NavMeshAgent() override;

    /// Units per second.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    /// Degrees per second.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    /// Units per second squared, for speeding up, slowing down and braking.
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    /// 0 (most important) to 99. Less important agents give way more: they weigh a coming
    /// collision and the sidestep around it more heavily.
    int AvoidancePriority() const { return avoidancePriority_; }
    void SetAvoidancePriority(int priority);

    /// Walks to the point of the surface nearest to `target`. False, and nothing changes, when
    /// the agent is not enabled or no surface is near `target`.
    bool SetDestination(glm::vec3 target);
    glm::vec3 Destination() const { return destination_; }
    /// Distance along the path to its end; 0 without a destination.
    float RemainingDistance() const;
    /// World units per second.
    glm::vec3 Velocity() const { return velocity_; }
    /// A stopped agent brakes and stands but keeps its path; un-stopping walks on.
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }

    /// Places the agent at the surface point nearest to `position`; a destination is walked
    /// to from there. False when no surface is near.
    bool Warp(glm::vec3 position);
    /// Steps by `offset` along the surface, sliding along its edges; no path planning.
    void Move(glm::vec3 offset);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<NavMeshAgent>& b);

private:
    friend class NavigationWorld;

    enum class PathState : std::uint8_t {
        None,     // no destination
        Waiting,  // destination set, path not requested from the crowd yet
        Walking,  // following a path (or the crowd is still planning it)
        Arrived,  // within the stopping distance of the path's end
    };

    static constexpr float kSameDestination = 0.01f;

    void ApplyParameters();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int avoidancePriority_ = 50;
    bool stopped_ = false;

    // Run-time state, written by the NavigationWorld.
    NavigationWorld* world_ = nullptr;
    int worldIndex_ = -1;
    int crowdIndex_ = -1;
    PathState state_ = PathState::None;
    // True when remaining_ covers only the path's first corners and the rest must be walked.
    bool remainingIsLowerBound_ = false;
    float remaining_ = 0.0f;
    glm::vec3 destination_{0.0f};
    glm::vec3 pathEnd_{0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec3 lastPosition_{0.0f};  // where the world last put the transform
    glm::vec3 placedAt_{0.0f};      // the surface point it put the transform at
    // Rest (NavigationWorld::SettleStanding): a crowd step from restAt_ on polygon restPoly_,
    // with the mesh as after restTileChanges_ tile changes, left the agent where it was.
    bool settled_ = false;
    std::uint32_t restTileChanges_ = 0;
    std::uint64_t restPoly_ = 0;
    glm::vec3 restAt_{0.0f};
};

}  // namespace Platform
