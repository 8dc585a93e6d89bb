/*
 * Sizes and looks up a grid whose buckets are slices of one entry array. Count chooses between a
 * dense table over the members' bounding box and a hashed table, then turns bucket counts into
 * start offsets. Build has to follow Count, since the entries are only sized here. Bucket reads
 * the slice for a cell, using the same layout choice.
 */
#include "Platform/Physics/PhysicsGrid.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Platform {
namespace {

// Unsigned arithmetic lets the products wrap and keeps negative cell coordinates well defined.
std::uint32_t CellHash(const int cell[3]) {
    return (static_cast<std::uint32_t>(cell[0]) * 73856093u) ^ (static_cast<std::uint32_t>(cell[1]) * 19349663u) ^
           (static_cast<std::uint32_t>(cell[2]) * 83492791u);
}

}  // namespace

long long PhysicsGrid::CellCount(const PhysicsCellRange& range) {
    long long count = 1;
    for (int i = 0; i < 3; ++i) {
        if (range.max[i] < range.min[i]) return 0;
        count *= static_cast<long long>(range.max[i]) - range.min[i] + 1;
        // Capping after each axis stops the product growing before the next factor is applied.
        if (count > kCountLimit) return kCountLimit;
    }
    return count;
}

void PhysicsGrid::Count(std::span<const int> members, std::span<const PhysicsCellRange> ranges) {
    long long entryCount = 0;
    // Starting inverted lets the first range set both bounds; with no members it stays inverted
    // and counts zero cells.
    PhysicsCellRange box;
    for (int i = 0; i < 3; ++i) {
        box.min[i] = std::numeric_limits<int>::max();
        box.max[i] = std::numeric_limits<int>::min();
    }
    for (const int member : members) {
        const PhysicsCellRange& range = ranges[static_cast<std::size_t>(member)];
        entryCount += CellCount(range);
        for (int i = 0; i < 3; ++i) {
            box.min[i] = std::min(box.min[i], range.min[i]);
            box.max[i] = std::max(box.max[i], range.max[i]);
        }
    }
    const long long boxCells = CellCount(box);
    // With nothing in the grid, the box is still its starting extremes.
    dense_ = entryCount > 0 && boxCells <= 4 * entryCount + 1024;
    std::size_t buckets = 16;
    if (dense_) {
        buckets = static_cast<std::size_t>(std::max(boxCells, 1LL));
        for (int i = 0; i < 3; ++i) {
            gridMin_[i] = box.min[i];
            // The size is inclusive of both ends: cells 3 to 5 give 3.
            gridSize_[i] = box.max[i] - box.min[i] + 1;
        }
    } else {
        while (buckets < 2 * static_cast<std::size_t>(entryCount)) buckets *= 2;
    }
    // Counting sort into the buckets: count every cell of every member and sum; Build places.
    bucketStart_.assign(buckets + 1, 0);
    for (const int member : members) {
        ForEachBucket(ranges[static_cast<std::size_t>(member)],
                      [this](std::size_t bucket, unsigned char) { ++bucketStart_[bucket + 1]; });
    }
    // Counts sit one place late, so 0, 2, 0, 3 sums to 0, 2, 2, 5: bucket 2 owns entries 2 to 4.
    for (std::size_t b = 1; b <= buckets; ++b) bucketStart_[b] += bucketStart_[b - 1];
    bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    entries_.resize(static_cast<std::size_t>(entryCount));
}

std::size_t PhysicsGrid::BucketOf(const int cell[3]) const {
    if (dense_) {
        // x runs fastest, then y, then z. The cell must lie inside the box, which Bucket checks
        // first.
        return (static_cast<std::size_t>(cell[2] - gridMin_[2]) * static_cast<std::size_t>(gridSize_[1]) +
                static_cast<std::size_t>(cell[1] - gridMin_[1])) *
                   static_cast<std::size_t>(gridSize_[0]) +
               static_cast<std::size_t>(cell[0] - gridMin_[0]);
    }
    // The bucket count is a power of two, one less than the array's size, so 16 buckets give the
    // mask 15. Different cells can share a bucket here.
    return CellHash(cell) & (bucketStart_.size() - 2);
}

std::span<const PhysicsGrid::Entry> PhysicsGrid::Bucket(const int cell[3]) const {
    if (entries_.empty()) return {};
    if (dense_) {
        for (int i = 0; i < 3; ++i) {
            // Without this test an outside cell could index another row's bucket or run past the
            // table.
            if (cell[i] < gridMin_[i] || cell[i] >= gridMin_[i] + gridSize_[i]) return {};
        }
    }
    const std::size_t bucket = BucketOf(cell);
    const auto begin = static_cast<std::size_t>(bucketStart_[bucket]);
    const auto end = static_cast<std::size_t>(bucketStart_[bucket + 1]);
    return {entries_.data() + begin, end - begin};
}

}  // namespace Platform
