#pragma once
// One broad-phase grid of the physics layer: the colliders of a set, listed in every cell
// their bounds touch and bucketed by cell. Buckets are one per cell in row order when the
// cells form a compact box, else hashed (cells far apart may then share a bucket). Built in
// time linear in the entries; a query reads one bucket.
/// Holds collider places (indices into the PhysicsWorld's lists), never colliders.

#include <span>
#include <vector>

#include "Platform/Physics/PhysicsShape.h"

namespace Platform {

/// The grid cells a collider's bounds touch, inclusive on both ends.
struct PhysicsCellRange {
    int min[3] = {0, 0, 0};
    int max[3] = {0, 0, 0};

    bool Contains(const int cell[3]) const {
        return min[0] <= cell[0] && cell[0] <= max[0] && min[1] <= cell[1] && cell[1] <= max[1] && min[2] <= cell[2] &&
               cell[2] <= max[2];
    }
};

class PhysicsGrid {
public:
    /// A collider in one cell, with what the searches read first, so that a scan of a bucket
    /// reads one run of memory.
    struct Entry {
        PhysicsShape::Aabb bounds;
        int index = 0;            // the collider's place
        unsigned char atMin = 0;  // bit per axis: the cell is the first of the range there
        bool trigger = false;
        bool started = false;
    };

    /// Lists each of `members` (places in `ranges`) in every cell of its range, with its
    /// place and atMin; `fill(entry)` completes each entry from its place.
    template <class Fill>
    void Build(std::span<const int> members, std::span<const PhysicsCellRange> ranges, Fill&& fill) {
        Count(members, ranges);
        for (const int member : members) {
            ForEachBucket(ranges[static_cast<std::size_t>(member)], [&](std::size_t bucket, unsigned char atMin) {
                Entry& entry = entries_[static_cast<std::size_t>(bucketFill_[bucket]++)];
                entry.index = member;
                entry.atMin = atMin;
                fill(entry);
            });
        }
    }
    /// Every entry, bucket by bucket: a walk of the cells in order.
    std::span<const Entry> Entries() const { return entries_; }
    /// The entries of the bucket of `cell`; hashed buckets may also hold other cells'.
    std::span<const Entry> Bucket(const int cell[3]) const;
    bool IsEmpty() const { return entries_.empty(); }

    /// Cells of a range, fewest first; beyond kCountLimit it saturates.
    static long long CellCount(const PhysicsCellRange& range);
    static constexpr long long kCountLimit = 1LL << 40;

private:
    /// Lays out the buckets for the members and sizes the entries.
    void Count(std::span<const int> members, std::span<const PhysicsCellRange> ranges);
    std::size_t BucketOf(const int cell[3]) const;
    /// Calls visit(bucket, atMin) for each cell of the range.
    template <class Visit>
    void ForEachBucket(const PhysicsCellRange& range, Visit&& visit) const {
        int cell[3];
        for (cell[2] = range.min[2]; cell[2] <= range.max[2]; ++cell[2]) {
            for (cell[1] = range.min[1]; cell[1] <= range.max[1]; ++cell[1]) {
                const int rowAtMin = (cell[1] == range.min[1] ? 2 : 0) | (cell[2] == range.min[2] ? 4 : 0);
                cell[0] = range.min[0];
                // Along a row the dense buckets are consecutive.
                std::size_t bucket = BucketOf(cell);
                for (cell[0] = range.min[0]; cell[0] <= range.max[0]; ++cell[0], ++bucket) {
                    visit(dense_ ? bucket : BucketOf(cell),
                          static_cast<unsigned char>(rowAtMin | (cell[0] == range.min[0] ? 1 : 0)));
                }
            }
        }
    }

    std::vector<Entry> entries_;
    std::vector<int> bucketStart_ = {0, 0};
    std::vector<int> bucketFill_;
    int gridMin_[3] = {0, 0, 0};
    int gridSize_[3] = {0, 0, 0};
    bool dense_ = true;
};

}  // namespace Platform
