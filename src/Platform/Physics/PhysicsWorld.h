#pragma once
// Module Physics. Owns colliders, trigger events, ray casts.
// Uses Core, Scene.
//
// The engine's small physics layer: trigger volumes and ray casts, no rigid bodies. Active
// colliders register here; a fixed step (50 per second of game time) moves them to their
// transforms, finds the overlaps that involve a trigger through uniform grids, and reports
// what changed as enter, stay and exit events on both objects. Ray casts answer nearest first,
// walking only the grid cells along the ray.
//
// Colliders that stand still for a while (kSettleSteps) move to a static grid that persists
// and is built again only when a collider joins or leaves it; their overlaps with each other
// are kept as they were, untested. Only the moving ones are followed to their transforms (a
// collider that has not moved is known by its transforms' pose versions) and searched for
// overlaps each step. At most kMaxPairs overlaps are kept: beyond that one warning says that
// the rest are not reported, so no level can make a step take seconds.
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
#include "Platform/Core/Subscription.h"
#include "Platform/Physics/PhysicsGrid.h"
#include "Platform/Physics/PhysicsShape.h"
#include "Platform/Physics/RaycastHit.h"

namespace Platform {

class Collider;
class GameObject;

class PhysicsWorld {
public:
    static constexpr double kStepSeconds = 1.0 / 50.0;
    /// Edge of a broad-phase grid cell: a little more than a carrier or a station volume.
    static constexpr float kDefaultCellSize = 2.0f;
    static constexpr int kAllLayers = -1;
    /// Steps a collider must stand still before it joins the static grid.
    static constexpr int kSettleSteps = 25;
    /// Overlapping pairs kept at once; beyond it further overlaps are not reported.
    static constexpr int kMaxPairs = 1 << 16;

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
    struct State;
    struct Watch;
    struct Pair;
    struct Exit;

    // The three event kinds, as bits.
    static constexpr unsigned char kEnter = 1;
    static constexpr unsigned char kStay = 2;
    static constexpr unsigned char kExit = 4;

    void Register(Collider& collider);
    /// The collider's volume or kind changed: it is synced again at the next step.
    void MarkChanged(const Collider& collider);
    /// Removes the collider and reports the end of its overlaps.
    void Unregister(Collider& collider);
    /// Removes the collider silently (the engine is going away).
    void Forget(Collider& collider);
    /// Empties the collider's place and returns it.
    int RemoveProxy(Collider& collider);
    /// Marks the pairs of the collider that was at `place` ended (they leave the list at the
    /// next step).
    void EndPairsOf(int place, Collider& collider, bool report);

    std::uint32_t HubFor(GameObject& object);
    Subscription Listen(GameObject& object, unsigned char kind, TriggerCallback callback);
    /// Delivers one event to the listeners of one object.
    void Notify(std::uint32_t hub, unsigned char kind, Collider& other);

    /// Calls found(hit) for each collider on the mask that the ray enters within reach;
    /// found returns the reach from then on.
    template <class Found>
    void CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, bool hitTriggers,
                 Found&& found) const;
    /// Runs the ray's narrow test on one collider, once per cast; returns the reach from then on.
    template <class Found>
    float TestRay(std::size_t index, glm::vec3 origin, glm::vec3 unit, float reach, int layerMask, bool hitTriggers,
                  Found& found) const;

    /// True when the collider's transforms, volume or state changed since its last sync.
    bool HasChanged(std::size_t index) const;
    /// Places the collider where its transform is. `whole` also takes its volume and kind from
    /// it again (after a setter, before it has started, when everything is synced).
    void Sync(std::size_t index, bool whole);
    /// Takes every moved collider to its transform, moves colliders between the static and the
    /// moving sets and lists the moving ones, in one pass.
    void Refresh(bool everything);
    /// Builds the moving grid, and the static one where its members changed.
    void BuildGrids();
    /// Copies the bounds and flags of the collider an entry lists into the entry.
    void Fill(PhysicsGrid::Entry& entry) const;
    /// True when holes were closed (every place after the first hole moved).
    bool CloseHoles();
    /// Adds the overlaps of a moving collider (its entry in the moving grid) with the colliders
    /// listed in `grid` around it; `moving` tells whether the grid is the moving one.
    void SearchGrid(const PhysicsGrid::Entry& searching, const PhysicsGrid& grid, bool moving);
    bool PairsFull() const { return pairsFull_; }
    /// Pairs of two colliders that stand still, carried over untested.
    int CountKeptPairs() const;
    void FindPairs();
    void TestPair(int first, int second);
    /// TestPair for two colliders whose bounds are known to overlap.
    void TestShapes(int first, int second);
    void SortFoundPairs();
    /// Merges this step's pairs with the last step's into the new list, noting what began and
    /// what ended.
    void CompareWithLastStep();
    void Deliver();

    // The registered colliders, in registration order (null: a hole); per collider also its
    // volume, bounds, grid cells, state and what it was last synced from, kept apart for the
    // passes that read nothing else.
    std::vector<Collider*> colliders_;
    std::vector<Proxy> proxies_;
    std::vector<PhysicsShape::Aabb> bounds_;
    std::vector<PhysicsCellRange> ranges_;
    std::vector<State> states_;
    std::vector<Watch> watches_;
    std::vector<int> pairCounts_;  // the pairs that stand, so that a removal looks for none
    int removedProxies_ = 0;       // holes left by colliders removed since the last step
    std::vector<int> placeAfter_;  // scratch of CloseHoles: each old place's new one

    // Overlaps, sorted by key. The list is never resized while events are delivered, so
    // callbacks that end overlaps only mark them.
    std::vector<Pair> pairs_;
    std::vector<Pair> found_;     // this step's, as the grids find them
    std::vector<Pair> sorted_;    // the same, sorted
    std::vector<Pair> newPairs_;  // the same with the static ones kept: the next pairs_
    std::vector<int> pairStart_;
    std::vector<Exit> exits_;          // ended by this step
    std::vector<std::size_t> enters_;  // begun by this step, as places in pairs_
    int endedPairs_ = 0;               // marked ended in pairs_
    int keptPairs_ = -1;               // CountKeptPairs of this step, once counted (-1: not yet)
    bool pairsFull_ = false;
    bool warnedFull_ = false;

    // The listeners of each object that has colliders or subscriptions.
    std::unordered_map<const GameObject*, std::uint32_t> hubIndex_;
    std::vector<std::unique_ptr<TriggerHub>> hubs_;
    std::vector<unsigned char> listening_;  // per hub: event kinds ever subscribed to
    std::vector<std::uint32_t> freeHubs_;
    std::size_t hubPruneSize_ = 64;

    // The grids. Static: started colliders that stand still, built again when one joins or
    // leaves. Moving: the rest, built every step. Colliders too large to enter cell by cell
    // are listed apart, and colliders registered since the last build are loose (ray casts
    // test them one by one until the next step).
    PhysicsGrid staticGrid_;
    PhysicsGrid movingGrid_;
    std::vector<int> staticMembers_;
    std::vector<int> movingMembers_;
    std::vector<int> staticWide_;
    std::vector<int> movingWide_;
    std::vector<int> loose_;
    bool staticDirty_ = true;
    bool resyncAll_ = false;
    PhysicsShape::Aabb gridBounds_;  // around every collider in the two grids
    float cellSize_ = kDefaultCellSize;
    // Each cast marks the colliders it has tested, so one seen in several cells is tested once.
    mutable std::vector<std::uint32_t> rayMarks_;
    mutable std::uint32_t rayMark_ = 0;

    long timedSteps_ = 0;  // steps run by RunUntil
    long stepCount_ = 0;
    std::uint32_t nextSerial_ = 0;
    bool stepping_ = false;
};

}  // namespace Platform
