#include "Platform/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Platform/Physics/Collider.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Ref.h"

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

/// A registered collider as the step sees it. The list stays in registration order: a
/// removed collider leaves a hole (null collider) until the next step closes it. What the
/// narrow phase reads comes first.
struct PhysicsWorld::Proxy {
    PhysicsShape shape;
    Collider* collider;
    std::uint32_t hub;  // one per object, so equal hubs mean the same object
    std::uint32_t serial;
};

/// The grid cells a collider's bounds touch, kept apart from the rest for the grid passes.
struct PhysicsWorld::CellRange {
    int min[3];
    int max[3];
    bool trigger;
    bool started;  // the collider has started, so its object's listeners are in place
    bool wide;     // spans too many cells for the grid
};

/// An overlap, `a` being the collider registered first. The key orders pairs by the
/// registration serials of both.
struct PhysicsWorld::Pair {
    std::uint64_t key;
    Collider* a;
    Collider* b;
    std::uint32_t hubA;
    std::uint32_t hubB;
    int proxyA;  // a's place in the proxy list at the step that found the pair
    bool enteredA = false;  // a's object has heard the enter
    bool enteredB = false;
    bool persists = false;  // overlapped at the step before, too
    bool ended = false;     // a collider was switched off since the step found it
};

/// A collider in one cell.
struct PhysicsWorld::GridEntry {
    int proxy;
    unsigned char atMin;  // bit per axis: the cell is the first of the collider's range there
};

namespace {

// Cell coordinates are kept far from int overflow; anything beyond is one edge cell.
constexpr float kCellLimit = 1 << 24;
// A collider spanning more cells than this (a floor, a zone) skips the grid and is tested
// against every collider.
constexpr long long kMaxGridCells = 64;

int CellCoordinate(float value, float inverseCell) {
    const float scaled = value * inverseCell;
    if (!(scaled > -kCellLimit)) return static_cast<int>(-kCellLimit);  // also NaN
    if (!(scaled < kCellLimit)) return static_cast<int>(kCellLimit);
    // floor without a library call: truncation rounds negative values up.
    const int truncated = static_cast<int>(scaled);
    return static_cast<float>(truncated) > scaled ? truncated - 1 : truncated;
}

std::uint32_t CellHash(const int cell[3]) {
    return (static_cast<std::uint32_t>(cell[0]) * 73856093u) ^ (static_cast<std::uint32_t>(cell[1]) * 19349663u) ^
           (static_cast<std::uint32_t>(cell[2]) * 83492791u);
}

// Cell counts saturate here: three axes of 2^25 cells would overflow a long long.
constexpr long long kCellCountLimit = 1LL << 40;

long long CellCount(const int min[3], const int max[3]) {
    long long count = 1;
    for (int i = 0; i < 3; ++i) {
        if (max[i] < min[i]) return 0;
        count *= static_cast<long long>(max[i]) - min[i] + 1;
        if (count > kCellCountLimit) return kCellCountLimit;
    }
    return count;
}

std::uint64_t PairKey(std::uint32_t first, std::uint32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

/// Whether the ray enters `box` before `maxDistance`; an origin inside counts.
bool RayTouchesBox(glm::vec3 origin, glm::vec3 direction, const PhysicsShape::Aabb& box, float maxDistance) {
    float near = 0.0f;
    float far = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) <= 1e-12f) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float t0 = (box.min[i] - origin[i]) * inverse;
        float t1 = (box.max[i] - origin[i]) * inverse;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    return true;
}

bool OnLayers(const GameObject& object, int layerMask) {
    const int layer = object.Layer();
    return layer >= 0 && layer < GameObject::kLayerCount && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
    // Colliders that outlive the world (never the case inside an Engine) must not call back.
    for (Proxy& proxy : proxies_) {
        if (proxy.collider != nullptr) proxy.collider->world_ = nullptr;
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
    Proxy& proxy = proxies_.emplace_back();
    proxy.collider = &collider;
    proxy.hub = hub;
    proxy.serial = collider.serial_;
    bounds_.emplace_back();
    cells_.emplace_back();
    Sync(proxies_.size() - 1);
}

void PhysicsWorld::RemoveProxy(Collider& collider) {
    Proxy& proxy = proxies_[static_cast<std::size_t>(collider.proxy_)];
    --hubs_[proxy.hub]->colliders;
    proxy.collider = nullptr;
    ++removedProxies_;
    collider.world_ = nullptr;
    collider.proxy_ = -1;
    collider.serial_ = 0;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world_ != this) return;
    RemoveProxy(collider);
    EndPairsOf(collider, true);
}

void PhysicsWorld::Forget(Collider& collider) {
    RemoveProxy(collider);
    EndPairsOf(collider, false);
}

void PhysicsWorld::EndPairsOf(Collider& collider, bool report) {
    // Exit callbacks may end further pairs; marking never moves the list, so one pass holds.
    for (std::size_t k = 0; k < pairs_.size() && collider.pairCount_ > 0; ++k) {
        Pair& pair = pairs_[k];
        if (pair.ended || (pair.a != &collider && pair.b != &collider)) continue;
        pair.ended = true;
        ++endedPairs_;
        --pair.a->pairCount_;
        --pair.b->pairCount_;
        if (!report) continue;
        const Pair ended = pair;
        if (ended.enteredA) Notify(ended.hubA, kExit, *ended.b);
        if (ended.enteredB) Notify(ended.hubB, kExit, *ended.a);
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
    if (meters > 0.0f) cellSize_ = meters;
}

void PhysicsWorld::Sync(std::size_t index) {
    Proxy& proxy = proxies_[index];
    PhysicsShape::Aabb& bounds = bounds_[index];
    CellRange& cells = cells_[index];
    proxy.shape = proxy.collider->WorldShape();
    bounds = proxy.shape.Bounds();
    const float inverse = 1.0f / cellSize_;
    for (int i = 0; i < 3; ++i) {
        cells.min[i] = CellCoordinate(bounds.min[i], inverse);
        cells.max[i] = CellCoordinate(bounds.max[i], inverse);
    }
    cells.trigger = proxy.collider->IsTrigger();
    cells.started = proxy.collider->HasStarted();
    cells.wide = CellCount(cells.min, cells.max) > kMaxGridCells;
}

void PhysicsWorld::SyncTransforms() {
    for (std::size_t index = 0; index < proxies_.size(); ++index) {
        if (proxies_[index].collider != nullptr) Sync(index);
    }
}

void PhysicsWorld::CloseHoles() {
    if (removedProxies_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < proxies_.size(); ++index) {
        if (proxies_[index].collider == nullptr) continue;
        proxies_[kept] = proxies_[index];
        bounds_[kept] = bounds_[index];
        cells_[kept] = cells_[index];
        proxies_[kept].collider->proxy_ = static_cast<int>(kept);
        ++kept;
    }
    proxies_.resize(kept);
    bounds_.resize(kept);
    cells_.resize(kept);
    removedProxies_ = 0;
}

void PhysicsWorld::Step() {
    assert(!stepping_ && "a trigger callback stepped the physics world");
    stepping_ = true;
    ++stepCount_;
    CloseHoles();
    SyncTransforms();
    BuildGrid();
    FindPairs();
    CompareWithLastStep();
    Deliver();
    stepping_ = false;
}

void PhysicsWorld::BuildGrid() {
    wide_.clear();
    long long entryCount = 0;
    int lo[3] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    int hi[3] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        const CellRange& cells = cells_[index];
        if (!cells.started) continue;
        if (cells.wide) {
            wide_.push_back(static_cast<int>(index));
            continue;
        }
        entryCount += CellCount(cells.min, cells.max);
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], cells.min[i]);
            hi[i] = std::max(hi[i], cells.max[i]);
        }
    }
    const long long boxCells = CellCount(lo, hi);
    // With nothing in the grid, lo and hi are still their starting extremes.
    denseGrid_ = entryCount > 0 && boxCells <= 4 * entryCount + 1024;
    std::size_t buckets = 16;
    if (denseGrid_) {
        buckets = static_cast<std::size_t>(std::max(boxCells, 1LL));
        for (int i = 0; i < 3; ++i) {
            gridMin_[i] = lo[i];
            gridSize_[i] = hi[i] - lo[i] + 1;
        }
    } else {
        while (buckets < 2 * static_cast<std::size_t>(entryCount)) buckets *= 2;
    }
    // Counting sort into the buckets, in time linear in the entries: count every cell of
    // every collider, sum, then place the triggers and after them the solid colliders, so
    // that the scan pairs only entries with a trigger among them.
    bucketStart_.assign(buckets + 1, 0);
    const auto count = [this](std::size_t bucket, unsigned char) { ++bucketStart_[bucket + 1]; };
    for (const CellRange& cells : cells_) {
        if (cells.started && !cells.wide) ForEachCell(cells, count);
    }
    for (std::size_t b = 1; b <= buckets; ++b) bucketStart_[b] += bucketStart_[b - 1];
    bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    entries_.resize(static_cast<std::size_t>(entryCount));
    for (const bool triggers : {true, false}) {
        for (std::size_t index = 0; index < cells_.size(); ++index) {
            const CellRange& cells = cells_[index];
            if (!cells.started || cells.wide || cells.trigger != triggers) continue;
            ForEachCell(cells, [&](std::size_t bucket, unsigned char atMin) {
                entries_[static_cast<std::size_t>(bucketFill_[bucket]++)] = {static_cast<int>(index), atMin};
            });
        }
        if (triggers) bucketSplit_.assign(bucketFill_.begin(), bucketFill_.end());
    }
}

template <class Visit>
void PhysicsWorld::ForEachCell(const CellRange& cells, Visit&& visit) const {
    int cell[3];
    for (cell[2] = cells.min[2]; cell[2] <= cells.max[2]; ++cell[2]) {
        for (cell[1] = cells.min[1]; cell[1] <= cells.max[1]; ++cell[1]) {
            const int rowAtMin = (cell[1] == cells.min[1] ? 2 : 0) | (cell[2] == cells.min[2] ? 4 : 0);
            cell[0] = cells.min[0];
            // Along a row the dense buckets are consecutive.
            std::size_t bucket = BucketOf(cell);
            for (int x = cells.min[0]; x <= cells.max[0]; ++x, ++bucket) {
                if (!denseGrid_) {
                    cell[0] = x;
                    bucket = BucketOf(cell);
                }
                visit(bucket, static_cast<unsigned char>(rowAtMin | (x == cells.min[0] ? 1 : 0)));
            }
        }
    }
}

std::size_t PhysicsWorld::BucketOf(const int cell[3]) const {
    if (denseGrid_) {
        return (static_cast<std::size_t>(cell[2] - gridMin_[2]) * static_cast<std::size_t>(gridSize_[1]) +
                static_cast<std::size_t>(cell[1] - gridMin_[1])) *
                   static_cast<std::size_t>(gridSize_[0]) +
               static_cast<std::size_t>(cell[0] - gridMin_[0]);
    }
    return CellHash(cell) & (bucketStart_.size() - 2);
}

void PhysicsWorld::FindPairs() {
    found_.clear();
    const std::size_t buckets = bucketStart_.size() - 1;
    for (std::size_t b = 0; b < buckets; ++b) {
        // Each trigger of the bucket against the entries after it: the later triggers, then
        // the solid colliders.
        const auto split = static_cast<std::size_t>(bucketSplit_[b]);
        const auto end = static_cast<std::size_t>(bucketStart_[b + 1]);
        for (auto i = static_cast<std::size_t>(bucketStart_[b]); i < split; ++i) {
            const GridEntry& e = entries_[i];
            const PhysicsShape::Aabb& bounds = bounds_[static_cast<std::size_t>(e.proxy)];
            for (std::size_t j = i + 1; j < end; ++j) {
                const GridEntry& f = entries_[j];
                // A pair sharing several cells is tested only in the first cell of both: on
                // each axis the cell where the later of the two ranges begins. (Two cells
                // sharing a hashed bucket may find a pair twice; sorting drops the copy.)
                if ((e.atMin | f.atMin) != 7 || !bounds.Overlaps(bounds_[static_cast<std::size_t>(f.proxy)])) continue;
                TestPair(e.proxy, f.proxy);
            }
        }
    }
    for (const int wide : wide_) {
        const bool wideIsTrigger = cells_[static_cast<std::size_t>(wide)].trigger;
        for (int other = 0; other < static_cast<int>(cells_.size()); ++other) {
            const CellRange& cells = cells_[static_cast<std::size_t>(other)];
            // Two wide colliders meet once, in the loop of the later one.
            if (other == wide || !cells.started || (cells.wide && other > wide) || !(wideIsTrigger || cells.trigger)) {
                continue;
            }
            TestPair(wide, other);
        }
    }
    SortFoundPairs();
}

void PhysicsWorld::SortFoundPairs() {
    // The proxy list is in registration order, so grouping the pairs by their earlier
    // collider's place (a counting sort) orders them by the first half of the key; each
    // group is small and sorted on its own.
    pairStart_.assign(proxies_.size() + 1, 0);
    for (const Pair& pair : found_) ++pairStart_[static_cast<std::size_t>(pair.proxyA)];
    for (std::size_t i = 1; i <= proxies_.size(); ++i) pairStart_[i] += pairStart_[i - 1];
    if (found_.size() > newPairs_.capacity()) {
        // The two lists trade places every step: let both grow at once, with room to spare.
        newPairs_.reserve(2 * found_.size());
        pairs_.reserve(2 * found_.size());
    }
    newPairs_.resize(found_.size());
    for (const Pair& pair : found_) {
        newPairs_[static_cast<std::size_t>(--pairStart_[static_cast<std::size_t>(pair.proxyA)])] = pair;
    }
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const auto begin = newPairs_.begin() + pairStart_[i];
        const auto end = newPairs_.begin() + pairStart_[i + 1];
        if (end - begin > 1) std::sort(begin, end, [](const Pair& l, const Pair& r) { return l.key < r.key; });
    }
    if (!denseGrid_) {
        const auto last = std::unique(newPairs_.begin(), newPairs_.end(),
                                      [](const Pair& l, const Pair& r) { return l.key == r.key; });
        newPairs_.erase(last, newPairs_.end());
    }
}

void PhysicsWorld::TestPair(int first, int second) {
    const Proxy& p = proxies_[static_cast<std::size_t>(first)];
    const Proxy& q = proxies_[static_cast<std::size_t>(second)];
    if (p.hub == q.hub || !bounds_[static_cast<std::size_t>(first)].Overlaps(bounds_[static_cast<std::size_t>(second)]) ||
        !p.shape.Overlaps(q.shape)) {
        return;
    }
    const bool firstIsA = first < second;
    const Proxy& a = firstIsA ? p : q;
    const Proxy& b = firstIsA ? q : p;
    found_.push_back({PairKey(a.serial, b.serial), a.collider, b.collider, a.hub, b.hub, firstIsA ? first : second});
}

void PhysicsWorld::CompareWithLastStep() {
    exits_.clear();
    enters_.clear();
    // Both lists are sorted by key: one merge finds what ended, began and lasted. Pairs
    // already ended by a collider switching off have reported their exits.
    std::size_t i = 0;
    const auto end = [this](const Pair& old) {
        if (old.ended) return;
        --old.a->pairCount_;
        --old.b->pairCount_;
        exits_.push_back(old);
    };
    for (std::size_t k = 0; k < newPairs_.size(); ++k) {
        Pair& pair = newPairs_[k];
        while (i < pairs_.size() && pairs_[i].key < pair.key) end(pairs_[i++]);
        if (i < pairs_.size() && pairs_[i].key == pair.key && !pairs_[i].ended) {
            pair.enteredA = pairs_[i].enteredA;
            pair.enteredB = pairs_[i].enteredB;
            pair.persists = true;
            ++i;
        } else {
            ++pair.a->pairCount_;
            ++pair.b->pairCount_;
            enters_.push_back(k);
        }
    }
    for (; i < pairs_.size(); ++i) end(pairs_[i]);
    pairs_.swap(newPairs_);
    endedPairs_ = 0;
}

void PhysicsWorld::Deliver() {
    // Exits first, so that a carrier stepping from one volume into the next leaves before
    // it enters; then enters, then stays. Callbacks may end pairs, so each object hears an
    // enter or a stay only while its pair still stands.
    for (const Pair& pair : exits_) {
        if (pair.enteredA) Notify(pair.hubA, kExit, *pair.b);
        if (pair.enteredB) Notify(pair.hubB, kExit, *pair.a);
    }
    for (const std::size_t k : enters_) {
        Pair& pair = pairs_[k];
        if (!pair.ended) {
            pair.enteredA = true;
            Notify(pair.hubA, kEnter, *pair.b);
        }
        if (!pair.ended) {
            pair.enteredB = true;
            Notify(pair.hubB, kEnter, *pair.a);
        }
    }
    for (const Pair& pair : pairs_) {
        if (!pair.persists) continue;
        if (!pair.ended && pair.enteredA) Notify(pair.hubA, kStay, *pair.b);
        if (!pair.ended && pair.enteredB) Notify(pair.hubB, kStay, *pair.a);
    }
}

// --- Ray casts -----------------------------------------------------------------------------

template <class Found>
void PhysicsWorld::CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, bool hitTriggers,
                           Found&& found) const {
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f)) return;
    const glm::vec3 unit = direction / length;
    float reach = maxDistance;
    for (std::size_t index = 0; index < proxies_.size(); ++index) {
        const Proxy& proxy = proxies_[index];
        if (proxy.collider == nullptr || !RayTouchesBox(origin, unit, bounds_[index], reach)) continue;
        if (!OnLayers(proxy.collider->gameObject(), layerMask) || (!hitTriggers && proxy.collider->IsTrigger())) continue;
        RaycastHit hit;
        if (!proxy.shape.Raycast(origin, unit, reach, &hit.distance, &hit.normal)) continue;
        hit.collider = proxy.collider;
        hit.point = origin + unit * hit.distance;
        reach = found(hit);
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
