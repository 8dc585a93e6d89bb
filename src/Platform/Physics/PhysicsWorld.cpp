#include "Platform/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/PoseWatch.h"
#include "Platform/Core/Ref.h"
#include "Platform/Physics/Collider.h"

namespace Platform {

/// The listeners of one object, shared by all its colliders.
struct PhysicsWorld::TriggerHub {
    explicit TriggerHub(GameObject& owner) : object(&owner) {}
    ListenerList<Collider&>& List(unsigned char kind) { return kind == kEnter ? enter : kind == kStay ? stay : exit; }
    bool ObjectAlive() const { return object.Get() != nullptr; }

    Ref<GameObject> object;
    int colliders = 0;
    ListenerList<Collider&> enter;
    ListenerList<Collider&> stay;
    ListenerList<Collider&> exit;
};

/// What the narrow phase reads of a registered collider. The lists stay in registration
/// order: a removed collider leaves a hole (null in colliders_) until the next step closes it.
struct PhysicsWorld::Proxy {
    PhysicsShape shape;
    std::uint32_t hub;  // one per object, so equal hubs mean the same object
    std::uint32_t serial;
};

/// What the step knows of a collider besides its volume.
struct PhysicsWorld::State {
    bool changed = false;  // the volume or kind was set since the last sync
    bool trigger = false;
    bool started = false;  // the collider has started, so its object's listeners are in place
    bool wide = false;     // spans too many cells for the grids
    bool moving = true;    // in the moving set: new, or moved within the last kSettleSteps steps
};

/// What a collider was last synced from: the pose of its transform chain, its volume, and the
/// steps it has stood still since. The transform and volume are kept here so that following a
/// moving collider reads nothing else.
struct PhysicsWorld::Watch {
    const Transform* transform = nullptr;
    PoseWatch pose;
    int stillSteps = 0;
    Collider::Volume volume;
};

/// An overlap of the colliders at two places, `a` being the one registered first. The key
/// orders pairs by the registration serials of both. Kept small: a step reads every pair.
struct PhysicsWorld::Pair {
    std::uint64_t key;
    std::uint32_t hubA;
    std::uint32_t hubB;
    int proxyA;  // the places of a and b (kept up to date while the pair lasts)
    int proxyB;
    bool enteredA = false;  // a's object has heard the enter
    bool enteredB = false;
    bool persists = false;  // overlapped at the step before, too
    bool ended = false;     // a collider was switched off since the step found it
};

/// A pair ended by a step, with its colliders: exit callbacks may switch colliders off, and
/// the others still hear their exits.
struct PhysicsWorld::Exit {
    Collider* a;
    Collider* b;
    std::uint32_t hubA;
    std::uint32_t hubB;
    bool enteredA;
    bool enteredB;
};

namespace {

// Cell coordinates are kept far from int overflow; anything beyond is one edge cell.
constexpr float kCellLimit = 1 << 24;
// A collider spanning more cells than this (a floor, a zone) skips the grids and is tested
// against every collider.
constexpr long long kMaxGridCells = 64;
// A ray that would walk more cells than this is tested against every collider instead.
constexpr float kMaxRayCells = 512.0f;

int CellCoordinate(float value, float inverseCell) {
    const float scaled = value * inverseCell;
    if (!(scaled > -kCellLimit)) return static_cast<int>(-kCellLimit);  // also NaN
    if (!(scaled < kCellLimit)) return static_cast<int>(kCellLimit);
    // floor without a library call: truncation rounds negative values up.
    const int truncated = static_cast<int>(scaled);
    return static_cast<float>(truncated) > scaled ? truncated - 1 : truncated;
}

std::uint64_t PairKey(std::uint32_t first, std::uint32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

/// Where the ray from `origin` along `direction` is inside `box`, clipped to [0, maxDistance];
/// false when it misses. An origin inside counts.
bool RaySpan(glm::vec3 origin, glm::vec3 direction, const PhysicsShape::Aabb& box, float maxDistance, float* near,
             float* far) {
    *near = 0.0f;
    *far = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) <= 1e-12f) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float t0 = (box.min[i] - origin[i]) * inverse;
        float t1 = (box.max[i] - origin[i]) * inverse;
        if (t0 > t1) std::swap(t0, t1);
        *near = std::max(*near, t0);
        *far = std::min(*far, t1);
        if (*near > *far) return false;
    }
    return true;
}

bool RayTouchesBox(glm::vec3 origin, glm::vec3 direction, const PhysicsShape::Aabb& box, float maxDistance) {
    float near = 0.0f;
    float far = 0.0f;
    return RaySpan(origin, direction, box, maxDistance, &near, &far);
}

bool OnLayers(const GameObject& object, int layerMask) {
    const int layer = object.Layer();
    return layer >= 0 && layer < GameObject::kLayerCount &&
           ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

void Include(PhysicsShape::Aabb& box, const PhysicsShape::Aabb& more) {
    box.min = glm::min(box.min, more.min);
    box.max = glm::max(box.max, more.max);
}

constexpr PhysicsShape::Aabb kNothing{glm::vec3(std::numeric_limits<float>::max()),
                                      glm::vec3(-std::numeric_limits<float>::max())};

}  // namespace

PhysicsWorld::PhysicsWorld() : gridBounds_(kNothing) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders that outlive the world (never the case inside an Engine) must not call back.
    for (Collider* collider : colliders_) {
        if (collider != nullptr) collider->world_ = nullptr;
    }
}

// --- Subscriptions -------------------------------------------------------------------------

std::uint32_t PhysicsWorld::HubFor(GameObject& object) {
    const auto [it, inserted] = hubIndex_.try_emplace(&object, 0);
    if (!inserted && hubs_[it->second]->ObjectAlive()) return it->second;
    // New, or left by a freed object whose address was reused.
    std::uint32_t index = it->second;
    if (inserted && !freeHubs_.empty()) {
        index = freeHubs_.back();
        freeHubs_.pop_back();
    } else if (inserted) {
        index = static_cast<std::uint32_t>(hubs_.size());
        hubs_.emplace_back();
        listening_.push_back(0);
    }
    hubs_[index] = std::make_unique<TriggerHub>(object);
    listening_[index] = 0;
    it->second = index;
    if (hubIndex_.size() > hubPruneSize_) {
        std::erase_if(hubIndex_, [this](const auto& entry) {
            const TriggerHub& hub = *hubs_[entry.second];
            if (hub.colliders != 0 || hub.ObjectAlive()) return false;
            freeHubs_.push_back(entry.second);
            return true;
        });
        hubPruneSize_ = std::max<std::size_t>(64, 2 * hubIndex_.size());
    }
    return index;
}

Subscription PhysicsWorld::Listen(GameObject& object, unsigned char kind, TriggerCallback callback) {
    const std::uint32_t hub = HubFor(object);
    listening_[hub] |= kind;
    return hubs_[hub]->List(kind).Add(std::move(callback));
}

Subscription PhysicsWorld::OnTriggerEnter(GameObject& object, TriggerCallback callback) {
    return Listen(object, kEnter, std::move(callback));
}

Subscription PhysicsWorld::OnTriggerStay(GameObject& object, TriggerCallback callback) {
    return Listen(object, kStay, std::move(callback));
}

Subscription PhysicsWorld::OnTriggerExit(GameObject& object, TriggerCallback callback) {
    return Listen(object, kExit, std::move(callback));
}

void PhysicsWorld::Notify(std::uint32_t hub, unsigned char kind, Collider& other) {
    // Most objects listen to few of the three events, or none: skip those without reading the hub.
    if ((listening_[hub] & kind) != 0) hubs_[hub]->List(kind).Notify(other);
}

// --- Registration --------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    if (collider.world_ != nullptr) return;
    const std::uint32_t hub = HubFor(collider.gameObject());
    ++hubs_[hub]->colliders;
    collider.world_ = this;
    collider.serial_ = ++nextSerial_;
    collider.proxy_ = static_cast<int>(proxies_.size());
    colliders_.push_back(&collider);
    Proxy& proxy = proxies_.emplace_back();
    proxy.hub = hub;
    proxy.serial = collider.serial_;
    bounds_.emplace_back();
    ranges_.emplace_back();
    states_.emplace_back();
    watches_.emplace_back();
    pairCounts_.push_back(0);
    rayMarks_.push_back(0);
    Sync(proxies_.size() - 1, true);
    // Ray casts test it one by one until the next step puts it in a grid.
    loose_.push_back(static_cast<int>(proxies_.size() - 1));
}

int PhysicsWorld::RemoveProxy(Collider& collider) {
    const int place = collider.proxy_;
    --hubs_[proxies_[static_cast<std::size_t>(place)].hub]->colliders;
    colliders_[static_cast<std::size_t>(place)] = nullptr;
    ++removedProxies_;
    collider.world_ = nullptr;
    collider.proxy_ = -1;
    collider.serial_ = 0;
    return place;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world_ != this) return;
    EndPairsOf(RemoveProxy(collider), collider, true);
}

void PhysicsWorld::Forget(Collider& collider) { EndPairsOf(RemoveProxy(collider), collider, false); }

void PhysicsWorld::EndPairsOf(int place, Collider& collider, bool report) {
    // Exit callbacks may end further pairs; marking never moves the list, so one pass holds.
    // The pairs that still stand have both colliders in place, but this one's place is empty.
    for (std::size_t k = 0; k < pairs_.size() && pairCounts_[static_cast<std::size_t>(place)] > 0; ++k) {
        Pair& pair = pairs_[k];
        if (pair.ended || (pair.proxyA != place && pair.proxyB != place)) continue;
        pair.ended = true;
        ++endedPairs_;
        --pairCounts_[static_cast<std::size_t>(pair.proxyA)];
        --pairCounts_[static_cast<std::size_t>(pair.proxyB)];
        if (!report) continue;
        Collider& a = pair.proxyA == place ? collider : *colliders_[static_cast<std::size_t>(pair.proxyA)];
        Collider& b = pair.proxyB == place ? collider : *colliders_[static_cast<std::size_t>(pair.proxyB)];
        const Pair ended = pair;
        if (ended.enteredA) Notify(ended.hubA, kExit, b);
        if (ended.enteredB) Notify(ended.hubB, kExit, a);
    }
}

// --- Stepping ------------------------------------------------------------------------------

void PhysicsWorld::RunUntil(double gameTime) {
    // Counting from the total rather than summing frame times keeps 50 steps in every
    // game second; the tolerance absorbs the rounding of that total.
    const auto due = static_cast<long>(std::floor(gameTime / kStepSeconds + 1e-6));
    while (timedSteps_ < due) {
        ++timedSteps_;
        Step();
    }
}

int PhysicsWorld::OverlapCount() const { return static_cast<int>(pairs_.size()) - endedPairs_; }

void PhysicsWorld::SetCellSize(float meters) {
    if (!(meters > 0.0f)) return;
    cellSize_ = meters;
    resyncAll_ = true;
}

bool PhysicsWorld::HasChanged(std::size_t index) const {
    const State& state = states_[index];
    const Watch& watch = watches_[index];
    return state.changed || (!state.started && colliders_[index]->HasStarted()) || watch.pose.Changed(*watch.transform);
}

void PhysicsWorld::MarkChanged(const Collider& collider) {
    if (collider.world_ == this) states_[static_cast<std::size_t>(collider.proxy_)].changed = true;
}

void PhysicsWorld::Sync(std::size_t index, bool whole) {
    Proxy& proxy = proxies_[index];
    PhysicsShape::Aabb& bounds = bounds_[index];
    PhysicsCellRange& range = ranges_[index];
    State& state = states_[index];
    Watch& watch = watches_[index];
    if (whole) {
        const Collider& collider = *colliders_[index];
        watch.transform = &collider.transform();
        watch.volume = collider.LocalVolume();
        state.trigger = collider.IsTrigger();
        state.started = collider.HasStarted();
    }
    proxy.shape = watch.volume.Place(*watch.transform);
    bounds = proxy.shape.Bounds();
    const float inverse = 1.0f / cellSize_;
    for (int i = 0; i < 3; ++i) {
        range.min[i] = CellCoordinate(bounds.min[i], inverse);
        range.max[i] = CellCoordinate(bounds.max[i], inverse);
    }
    state.changed = false;
    state.wide = PhysicsGrid::CellCount(range) > kMaxGridCells;
    watch.stillSteps = 0;
    watch.pose.Take(*watch.transform);
}

void PhysicsWorld::SyncTransforms() {
    Refresh(true);
    BuildGrids();
}

bool PhysicsWorld::CloseHoles() {
    if (removedProxies_ == 0) return false;
    std::size_t kept = 0;
    placeAfter_.resize(proxies_.size());
    for (std::size_t index = 0; index < proxies_.size(); ++index) {
        placeAfter_[index] = static_cast<int>(kept);
        if (colliders_[index] == nullptr) continue;
        colliders_[kept] = colliders_[index];
        proxies_[kept] = proxies_[index];
        bounds_[kept] = bounds_[index];
        ranges_[kept] = ranges_[index];
        states_[kept] = states_[index];
        watches_[kept] = watches_[index];
        pairCounts_[kept] = pairCounts_[index];
        colliders_[kept]->proxy_ = static_cast<int>(kept);
        ++kept;
    }
    colliders_.resize(kept);
    proxies_.resize(kept);
    bounds_.resize(kept);
    ranges_.resize(kept);
    states_.resize(kept);
    watches_.resize(kept);
    pairCounts_.resize(kept);
    rayMarks_.assign(kept, 0);
    rayMark_ = 0;
    removedProxies_ = 0;
    // The pairs that last have both colliders still in the list.
    for (Pair& pair : pairs_) {
        if (pair.ended) continue;
        pair.proxyA = placeAfter_[static_cast<std::size_t>(pair.proxyA)];
        pair.proxyB = placeAfter_[static_cast<std::size_t>(pair.proxyB)];
    }
    return true;
}

void PhysicsWorld::Refresh(bool everything) {
    movingMembers_.clear();
    movingWide_.clear();
    gridBounds_ = kNothing;
    for (std::size_t index = 0; index < colliders_.size(); ++index) {
        if (colliders_[index] == nullptr) continue;
        State& state = states_[index];
        if (everything || HasChanged(index)) {
            Sync(index, everything || state.changed || !state.started);
            if (!state.moving) staticDirty_ = true;
            state.moving = true;
        } else if (state.moving && state.started && ++watches_[index].stillSteps >= kSettleSteps) {
            state.moving = false;
            staticDirty_ = true;
        }
        if (!state.wide) Include(gridBounds_, bounds_[index]);
        if (state.moving) (state.wide ? movingWide_ : movingMembers_).push_back(static_cast<int>(index));
    }
}

void PhysicsWorld::BuildGrids() {
    if (staticDirty_) {
        staticMembers_.clear();
        staticWide_.clear();
        for (std::size_t index = 0; index < colliders_.size(); ++index) {
            const State& state = states_[index];
            if (colliders_[index] == nullptr || state.moving) continue;
            (state.wide ? staticWide_ : staticMembers_).push_back(static_cast<int>(index));
        }
        staticGrid_.Build(staticMembers_, ranges_, [this](PhysicsGrid::Entry& entry) { Fill(entry); });
        staticDirty_ = false;
    }
    movingGrid_.Build(movingMembers_, ranges_, [this](PhysicsGrid::Entry& entry) { Fill(entry); });
    loose_.clear();
}

void PhysicsWorld::Fill(PhysicsGrid::Entry& entry) const {
    const auto index = static_cast<std::size_t>(entry.index);
    entry.bounds = bounds_[index];
    entry.trigger = states_[index].trigger;
    entry.started = states_[index].started;
}

void PhysicsWorld::Step() {
    assert(!stepping_ && "a trigger callback stepped the physics world");
    stepping_ = true;
    ++stepCount_;
    if (CloseHoles()) staticDirty_ = true;
    Refresh(resyncAll_);
    resyncAll_ = false;
    BuildGrids();
    FindPairs();
    SortFoundPairs();
    CompareWithLastStep();
    Deliver();
    stepping_ = false;
}

void PhysicsWorld::FindPairs() {
    found_.clear();
    pairsFull_ = false;
    keptPairs_ = -1;
    // In the order of the moving grid's cells (each collider in its first cell), so that
    // colliders searched one after the other read neighbouring buckets.
    for (const PhysicsGrid::Entry& entry : movingGrid_.Entries()) {
        if (entry.atMin != 7 || !entry.started) continue;
        // Moving triggers meet the other moving colliders; every moving collider meets the
        // still ones.
        if (entry.trigger) SearchGrid(entry, movingGrid_, true);
        SearchGrid(entry, staticGrid_, false);
        for (const int wide : staticWide_) {
            if (entry.trigger || states_[static_cast<std::size_t>(wide)].trigger) TestPair(entry.index, wide);
        }
        if (PairsFull()) break;
    }
    for (const int wide : movingWide_) {
        const State& state = states_[static_cast<std::size_t>(wide)];
        if (!state.started || PairsFull()) continue;
        for (int other = 0; other < static_cast<int>(states_.size()); ++other) {
            const State& them = states_[static_cast<std::size_t>(other)];
            // Two moving wide colliders meet once, in the loop of the later one.
            if (other == wide || colliders_[static_cast<std::size_t>(other)] == nullptr || !them.started ||
                (them.wide && them.moving && other > wide) || !(state.trigger || them.trigger)) {
                continue;
            }
            TestPair(wide, other);
        }
    }
}

void PhysicsWorld::SearchGrid(const PhysicsGrid::Entry& searching, const PhysicsGrid& grid, bool moving) {
    const int index = searching.index;
    const PhysicsShape::Aabb& bounds = searching.bounds;
    const bool trigger = searching.trigger;
    // The cells of its range, from the bounds the entry holds (as Sync made the range).
    const float inverse = 1.0f / cellSize_;
    PhysicsCellRange range;
    for (int i = 0; i < 3; ++i) {
        range.min[i] = CellCoordinate(bounds.min[i], inverse);
        range.max[i] = CellCoordinate(bounds.max[i], inverse);
    }
    int cell[3];
    for (cell[2] = range.min[2]; cell[2] <= range.max[2]; ++cell[2]) {
        for (cell[1] = range.min[1]; cell[1] <= range.max[1]; ++cell[1]) {
            const int rowAtMin = (cell[1] == range.min[1] ? 2 : 0) | (cell[2] == range.min[2] ? 4 : 0);
            for (cell[0] = range.min[0]; cell[0] <= range.max[0]; ++cell[0]) {
                const int atMin = rowAtMin | (cell[0] == range.min[0] ? 1 : 0);
                for (const PhysicsGrid::Entry& other : grid.Bucket(cell)) {
                    // A pair sharing several cells is tested only in the first cell of both:
                    // on each axis the cell where the later of the two ranges begins. (Two
                    // cells sharing a hashed bucket may find a pair twice; sorting drops the
                    // copy.) Of two moving triggers the earlier one tests the pair.
                    if ((atMin | other.atMin) != 7 || other.index == index || !other.started ||
                        (moving && other.trigger && other.index < index) || !(trigger || other.trigger) ||
                        !bounds.Overlaps(other.bounds)) {
                        continue;
                    }
                    TestShapes(index, other.index);
                }
            }
        }
    }
}

void PhysicsWorld::TestPair(int first, int second) {
    if (bounds_[static_cast<std::size_t>(first)].Overlaps(bounds_[static_cast<std::size_t>(second)])) {
        TestShapes(first, second);
    }
}

void PhysicsWorld::TestShapes(int first, int second) {
    const Proxy& p = proxies_[static_cast<std::size_t>(first)];
    const Proxy& q = proxies_[static_cast<std::size_t>(second)];
    // Colliders of one object never meet.
    if (p.hub == q.hub || !p.shape.Overlaps(q.shape)) return;
    // The pairs that stand bound those carried over: count these only near the cap.
    const int found = static_cast<int>(found_.size());
    if (found + (keptPairs_ < 0 ? OverlapCount() : keptPairs_) >= kMaxPairs &&
        found + (keptPairs_ < 0 ? (keptPairs_ = CountKeptPairs()) : keptPairs_) >= kMaxPairs) {
        pairsFull_ = true;
        if (!warnedFull_) {
            Log::Warning("Physics: more than " + std::to_string(kMaxPairs) +
                         " overlapping pairs; the rest are not reported");
            warnedFull_ = true;
        }
        return;
    }
    const bool firstIsA = first < second;
    const Proxy& a = firstIsA ? p : q;
    const Proxy& b = firstIsA ? q : p;
    found_.push_back({PairKey(a.serial, b.serial), a.hub, b.hub, firstIsA ? first : second, firstIsA ? second : first});
}

int PhysicsWorld::CountKeptPairs() const {
    int kept = 0;
    for (const Pair& pair : pairs_) {
        if (!pair.ended && !states_[static_cast<std::size_t>(pair.proxyA)].moving &&
            !states_[static_cast<std::size_t>(pair.proxyB)].moving) {
            ++kept;
        }
    }
    return kept;
}

void PhysicsWorld::SortFoundPairs() {
    // The proxy list is in registration order, so grouping the pairs by their earlier
    // collider's place (a counting sort) orders them by the first half of the key; each
    // group is small and sorted on its own. A hashed bucket may have found a pair twice.
    pairStart_.assign(proxies_.size() + 1, 0);
    for (const Pair& pair : found_) ++pairStart_[static_cast<std::size_t>(pair.proxyA)];
    for (std::size_t i = 1; i <= proxies_.size(); ++i) pairStart_[i] += pairStart_[i - 1];
    const std::size_t room = found_.size() + pairs_.size();
    if (room > newPairs_.capacity()) {
        // The two lists trade places every step: let both grow at once, with room to spare.
        newPairs_.reserve(2 * room);
        pairs_.reserve(2 * room);
        sorted_.reserve(2 * room);
    }
    sorted_.resize(found_.size());
    for (const Pair& pair : found_) {
        sorted_[static_cast<std::size_t>(--pairStart_[static_cast<std::size_t>(pair.proxyA)])] = pair;
    }
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const auto begin = sorted_.begin() + pairStart_[i];
        const auto end = sorted_.begin() + pairStart_[i + 1];
        if (end - begin > 1) std::sort(begin, end, [](const Pair& l, const Pair& r) { return l.key < r.key; });
    }
    sorted_.erase(
        std::unique(sorted_.begin(), sorted_.end(), [](const Pair& l, const Pair& r) { return l.key == r.key; }),
        sorted_.end());
}

void PhysicsWorld::CompareWithLastStep() {
    exits_.clear();
    enters_.clear();
    newPairs_.clear();
    // Both lists are sorted by key: one merge finds what began, lasted and ended. A pair of two
    // colliders that stand still lasts untested; pairs already ended by a collider switching
    // off have reported their exits.
    const auto begin = [this](const Pair& pair) {
        ++pairCounts_[static_cast<std::size_t>(pair.proxyA)];
        ++pairCounts_[static_cast<std::size_t>(pair.proxyB)];
        enters_.push_back(newPairs_.size());
        newPairs_.push_back(pair);
    };
    std::size_t f = 0;
    for (const Pair& old : pairs_) {
        while (f < sorted_.size() && sorted_[f].key < old.key) begin(sorted_[f++]);
        if (old.ended) continue;
        const bool found = f < sorted_.size() && sorted_[f].key == old.key;
        if (found || (!states_[static_cast<std::size_t>(old.proxyA)].moving &&
                      !states_[static_cast<std::size_t>(old.proxyB)].moving)) {
            Pair& pair = newPairs_.emplace_back(found ? sorted_[f++] : old);
            pair.enteredA = old.enteredA;
            pair.enteredB = old.enteredB;
            pair.persists = true;
            continue;
        }
        --pairCounts_[static_cast<std::size_t>(old.proxyA)];
        --pairCounts_[static_cast<std::size_t>(old.proxyB)];
        exits_.push_back({colliders_[static_cast<std::size_t>(old.proxyA)],
                          colliders_[static_cast<std::size_t>(old.proxyB)], old.hubA, old.hubB, old.enteredA,
                          old.enteredB});
    }
    while (f < sorted_.size()) begin(sorted_[f++]);
    pairs_.swap(newPairs_);
    endedPairs_ = 0;
}

void PhysicsWorld::Deliver() {
    // Exits first, so that a carrier stepping from one volume into the next leaves before
    // it enters; then enters, then stays. Callbacks may end pairs, so each object hears an
    // enter or a stay only while its pair still stands.
    // A pair that still stands has both colliders in place.
    for (const Exit& exit : exits_) {
        if (exit.enteredA) Notify(exit.hubA, kExit, *exit.b);
        if (exit.enteredB) Notify(exit.hubB, kExit, *exit.a);
    }
    const auto at = [this](int place) -> Collider& { return *colliders_[static_cast<std::size_t>(place)]; };
    for (const std::size_t k : enters_) {
        Pair& pair = pairs_[k];
        if (!pair.ended) {
            pair.enteredA = true;
            Notify(pair.hubA, kEnter, at(pair.proxyB));
        }
        if (!pair.ended) {
            pair.enteredB = true;
            Notify(pair.hubB, kEnter, at(pair.proxyA));
        }
    }
    for (const Pair& pair : pairs_) {
        if (!pair.persists) continue;
        if (!pair.ended && pair.enteredA) Notify(pair.hubA, kStay, at(pair.proxyB));
        if (!pair.ended && pair.enteredB) Notify(pair.hubB, kStay, at(pair.proxyA));
    }
}

// --- Ray casts -----------------------------------------------------------------------------

template <class Found>
float PhysicsWorld::TestRay(std::size_t index, glm::vec3 origin, glm::vec3 unit, float reach, int layerMask,
                            bool hitTriggers, Found& found) const {
    if (rayMarks_[index] == rayMark_) return reach;
    rayMarks_[index] = rayMark_;
    Collider* collider = colliders_[index];
    if (collider == nullptr || !RayTouchesBox(origin, unit, bounds_[index], reach)) return reach;
    if (!OnLayers(collider->gameObject(), layerMask) || (!hitTriggers && collider->IsTrigger())) return reach;
    RaycastHit hit;
    if (!proxies_[index].shape.Raycast(origin, unit, reach, &hit.distance, &hit.normal)) return reach;
    hit.collider = collider;
    hit.point = origin + unit * hit.distance;
    return found(hit);
}

template <class Found>
void PhysicsWorld::CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, bool hitTriggers,
                           Found&& found) const {
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f)) return;
    const glm::vec3 unit = direction / length;
    if (++rayMark_ == 0) {  // the marks wrapped round: start them afresh
        std::fill(rayMarks_.begin(), rayMarks_.end(), 0u);
        rayMark_ = 1;
    }
    float reach = maxDistance;
    const auto test = [&](int index) {
        reach = TestRay(static_cast<std::size_t>(index), origin, unit, reach, layerMask, hitTriggers, found);
    };
    for (const int index : loose_) test(index);
    for (const int index : staticWide_) test(index);
    for (const int index : movingWide_) test(index);

    // The grids' cells along the part of the ray that passes their colliders, nearest first,
    // until the next cell begins beyond the nearest hit.
    float near = 0.0f;
    float far = 0.0f;
    if (!RaySpan(origin, unit, gridBounds_, reach, &near, &far)) return;
    if (!((far - near) / cellSize_ < kMaxRayCells)) {
        for (std::size_t index = 0; index < proxies_.size(); ++index) test(static_cast<int>(index));
        return;
    }
    // Starting half a cell early keeps a rounded entry point from skipping the first cell.
    const float start = std::max(0.0f, near - 0.5f * cellSize_);
    const glm::vec3 from = origin + unit * start;
    const float inverse = 1.0f / cellSize_;
    int cell[3];
    int step[3];
    float next[3];    // the distance along the ray at which it crosses into the next cell, per axis
    float across[3];  // the distance along the ray across one cell, per axis
    for (int i = 0; i < 3; ++i) {
        cell[i] = CellCoordinate(from[i], inverse);
        if (std::abs(unit[i]) <= 1e-12f) {
            step[i] = 0;
            next[i] = std::numeric_limits<float>::infinity();
            across[i] = std::numeric_limits<float>::infinity();
            continue;
        }
        step[i] = unit[i] > 0.0f ? 1 : -1;
        const float boundary = static_cast<float>(cell[i] + (step[i] > 0 ? 1 : 0)) * cellSize_;
        next[i] = start + (boundary - from[i]) / unit[i];
        across[i] = cellSize_ / std::abs(unit[i]);
    }
    // (The count of cells bounds the walk where rounding would keep it from advancing.)
    const auto cellsAlong = static_cast<int>(3.0f * kMaxRayCells);
    float entered = start;
    for (int walked = 0; entered <= std::min(reach, far) && walked < cellsAlong; ++walked) {
        for (const PhysicsGrid::Entry& entry : staticGrid_.Bucket(cell)) {
            if (RayTouchesBox(origin, unit, entry.bounds, reach)) test(entry.index);
        }
        for (const PhysicsGrid::Entry& entry : movingGrid_.Bucket(cell)) {
            if (RayTouchesBox(origin, unit, entry.bounds, reach)) test(entry.index);
        }
        const int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        entered = next[axis];
        cell[axis] += step[axis];
        next[axis] += across[axis];
    }
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit* hit,
                           bool hitTriggers) const {
    RaycastHit best;
    CastRay(origin, direction, maxDistance, layerMask, hitTriggers, [&](const RaycastHit& found) {
        // Hits beyond the nearest so far are not reported; equal ones go to the collider
        // registered first, whatever the list order.
        if (best.collider == nullptr || found.distance < best.distance ||
            (found.distance == best.distance && found.collider->serial_ < best.collider->serial_)) {
            best = found;
        }
        return best.distance;
    });
    if (best.collider == nullptr) return false;
    if (hit != nullptr) *hit = best;
    return true;
}

int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                             std::vector<RaycastHit>& hits, bool hitTriggers) const {
    hits.clear();
    CastRay(origin, direction, maxDistance, layerMask, hitTriggers, [&](const RaycastHit& found) {
        hits.push_back(found);
        return maxDistance;
    });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& l, const RaycastHit& r) {
        return l.distance != r.distance ? l.distance < r.distance : l.collider->serial_ < r.collider->serial_;
    });
    return static_cast<int>(hits.size());
}

}  // namespace Platform
