#pragma once
// Module Physics. Owns colliders, trigger events, ray casts.
// Uses Core, Scene.
//
// The engine's small physics layer: trigger volumes and ray casts, no rigid bodies. Active
// colliders register here; a fixed step (50 per second of game time) moves them to their
// transforms, finds the overlaps that involve a trigger through a uniform grid, and reports
// what changed as enter, stay and exit events on both objects. Ray casts answer nearest first.
//
// Event rules, for game code:
// - A step reports its exits first, then its enters, then its stays, each in the order the
//   colliders were registered (the earlier collider of a pair first, then its object hears
//   before the other's). Stay comes at every step after the enter step while the overlap lasts.
// - Disabling a collider, or deactivating or destroying its object, ends its overlaps at
//   once: both objects hear the exit inside that call (for Destroy, when the frame's
//   destruction runs), while both colliders still exist.
// - Colliders of one object never report each other; two solid colliders never report.
// - A collider takes part from the first step after it has started (the frame's physics
//   comes before its starts), so the components of a new object have subscribed in their
//   Start before its first overlaps are reported.
/// Owned by the Engine. Trigger callbacks may activate, deactivate, enable, disable and
/// Destroy() objects and subscribe or dispose freely; they must not step this world or
/// replace the active scene. Ray casts see colliders where the last step (or their
/// enabling, or SyncTransforms) put them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Core/ListenerList.h"
#include "Platform/Physics/PhysicsShape.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Core/Subscription.h"

namespace Platform {

class Collider;
class GameObject;

class PhysicsWorld {
public:
    static constexpr double kStepSeconds = 1.0 / 50.0;
    /// Edge of a broad-phase grid cell: a little more than a carrier or a station volume.
    static constexpr float kDefaultCellSize = 2.0f;
    static constexpr int kAllLayers = -1;

    using TriggerCallback = std::function<void(Collider& other)>;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// Events of every collider on `object`; the callback gets the other object's collider.
    Subscription OnTriggerEnter(GameObject& object, TriggerCallback callback);
    Subscription OnTriggerStay(GameObject& object, TriggerCallback callback);
    Subscription OnTriggerExit(GameObject& object, TriggerCallback callback);

    /// The nearest collider on a layer in `layerMask` (bit 1 << layer) that the ray from
    /// `origin` along `direction` enters within `maxDistance`; colliders the ray starts
    /// inside are not hit. `hit` may be null.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask = kAllLayers,
                 RaycastHit* hit = nullptr, bool hitTriggers = true) const;
    /// Every such collider, nearest first, into `hits` (cleared first); returns the count.
    int RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                   std::vector<RaycastHit>& hits, bool hitTriggers = true) const;

    /// One fixed step: follow the transforms, find the overlaps, report the changes.
    void Step();
    /// Moves every collider to its transform now, without reporting anything.
    void SyncTransforms();

    /// Larger cells suit larger volumes; takes effect at the next step.
    void SetCellSize(float meters);
    /// Overlapping pairs found by the last step (less those ended since).
    int OverlapCount() const;
    long StepCount() const { return stepCount_; }

private:
    friend class Collider;
    friend class Engine;

    /// Runs the fixed steps due by `gameTime` (game seconds since the start); the Engine
    /// calls it every frame, so a frame runs as many steps as its game time covers.
    void RunUntil(double gameTime);

    struct TriggerHub;
    struct Proxy;
    struct CellRange;
    struct Pair;
    struct GridEntry;

    // The three event kinds, as bits.
    static constexpr unsigned char kEnter = 1;
    static constexpr unsigned char kStay = 2;
    static constexpr unsigned char kExit = 4;

    void Register(Collider& collider);
    /// Removes the collider and reports the end of its overlaps.
    void Unregister(Collider& collider);
    /// Removes the collider silently (the engine is going away).
    void Forget(Collider& collider);
    void RemoveProxy(Collider& collider);
    /// Marks the collider's pairs ended (they leave the list at the next step).
    void EndPairsOf(Collider& collider, bool report);

    std::uint32_t HubFor(GameObject& object);
    Subscription Listen(GameObject& object, unsigned char kind, TriggerCallback callback);
    /// Delivers one event to the listeners of one object.
    void Notify(std::uint32_t hub, unsigned char kind, Collider& other);

    /// Calls found(hit) for each collider on the mask that the ray enters within reach;
    /// found returns the reach from then on.
    template <class Found>
    void CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, bool hitTriggers,
                 Found&& found) const;

    void Sync(std::size_t index);
    void CloseHoles();
    void BuildGrid();
    std::size_t BucketOf(const int cell[3]) const;
    /// Calls visit(bucket, atMin) for each grid cell of the range.
    template <class Visit>
    void ForEachCell(const CellRange& cells, Visit&& visit) const;
    void FindPairs();
    void TestPair(int first, int second);
    void SortFoundPairs();
    void CompareWithLastStep();
    void Deliver();

    // The registered colliders, in registration order; per collider also its bounds and
    // grid cells, kept apart for the passes that read nothing else.
    std::vector<Proxy> proxies_;
    std::vector<PhysicsShape::Aabb> bounds_;
    std::vector<CellRange> cells_;
    int removedProxies_ = 0;  // holes left by colliders removed since the last step

    // Overlaps, sorted by key. The list is never resized while events are delivered, so
    // callbacks that end overlaps only mark them.
    std::vector<Pair> pairs_;
    std::vector<Pair> found_;     // this step's, as the grid finds them
    std::vector<Pair> newPairs_;  // the same, sorted
    std::vector<int> pairStart_;
    std::vector<Pair> exits_;             // ended by this step
    std::vector<std::size_t> enters_;  // begun by this step, as places in pairs_
    int endedPairs_ = 0;          // marked ended in pairs_

    // The listeners of each object that has colliders or subscriptions.
    std::unordered_map<const GameObject*, std::uint32_t> hubIndex_;
    std::vector<std::unique_ptr<TriggerHub>> hubs_;
    std::vector<unsigned char> listening_;  // per hub: event kinds ever subscribed to
    std::vector<std::uint32_t> freeHubs_;
    std::size_t hubPruneSize_ = 64;

    // The grid: every collider in each cell its bounds touch, bucketed by cell. Buckets are
    // one per cell in row order when the colliders' cells form a compact box, else hashed.
    std::vector<GridEntry> entries_;
    std::vector<int> bucketStart_;
    std::vector<int> bucketSplit_;  // where each bucket's triggers end
    std::vector<int> bucketFill_;
    std::vector<int> wide_;  // colliders too large to enter cell by cell
    int gridMin_[3] = {0, 0, 0};
    int gridSize_[3] = {0, 0, 0};
    bool denseGrid_ = true;
    float cellSize_ = kDefaultCellSize;

    long timedSteps_ = 0;  // steps run by RunUntil
    long stepCount_ = 0;
    std::uint32_t nextSerial_ = 0;
    bool stepping_ = false;
};

}  // namespace Platform
