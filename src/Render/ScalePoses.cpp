/*
 * Turns the clip each enabled animator is playing into a scale factor, which drawing code then
 * applies to whole subtrees. Collect rebuilds the shared entry list from the world; FactorOf and
 * Apply only read it, through Find. Entries point straight at transforms, so Collect has to run
 * again before any lookup that follows the removal of an object.
 */
#include "Render/ScalePoses.h"

#include <algorithm>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

namespace Render {
namespace {

using Platform::Animator;

constexpr int kGrowClips[] = {Animator::StringToHash("Appear"), Animator::StringToHash("Create"),
                              Animator::StringToHash("Open"), Animator::StringToHash("Show")};
constexpr int kShrinkClips[] = {Animator::StringToHash("Close"), Animator::StringToHash("Hide")};

template <std::size_t N>
bool OneOf(int hash, const int (&hashes)[N]) {
    return std::find(std::begin(hashes), std::end(hashes), hash) != std::end(hashes);
}

}  // namespace

ScalePoses::ScalePoses() { entries_.reserve(8); }

// Starts at 0, passes full size, peaks at about 1.1 near t = 0.58 and settles at exactly 1.
float ScalePoses::Grow(float t) {
    t = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    constexpr float kOvershoot = 1.70158f;
    return 1.0f + (kOvershoot + 1.0f) * t * t * t + kOvershoot * t * t;
}

float ScalePoses::Shrink(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

void ScalePoses::Collect(const Platform::World& world) {
    entries_.clear();
    for (const Animator* animator : Animator::AllEnabled(world)) {
        const int clip = animator->CurrentClipHash();
        // A grown object is at full size: it needs no entry once its clip has played.
        if (OneOf(clip, kGrowClips) && animator->NormalizedTime() < 1.0f) {
            entries_.push_back({&animator->transform(), Grow(animator->NormalizedTime())});
        } else if (OneOf(clip, kShrinkClips)) {
            // No end check here: a finished clip keeps its entry at factor 0, so the object stays
            // vanished while that clip is current.
            entries_.push_back({&animator->transform(), Shrink(animator->NormalizedTime())});
        }
    }
}

// Walks from the transform up through its parents, so the nearest entry wins; factors of nested
// entries are not multiplied together.
const ScalePoses::Entry* ScalePoses::Find(const Platform::Transform& transform) const {
    for (const Platform::Transform* t = &transform; t != nullptr; t = t->Parent()) {
        for (const Entry& entry : entries_) {
            if (entry.root == t) return &entry;
        }
    }
    return nullptr;
}

float ScalePoses::FactorOf(const Platform::Transform& transform) const {
    if (entries_.empty()) return 1.0f;
    const Entry* entry = Find(transform);
    return entry != nullptr ? entry->factor : 1.0f;
}

glm::mat4 ScalePoses::Apply(const Platform::Transform& transform, const glm::mat4& model) const {
    if (entries_.empty()) return model;
    const Entry* entry = Find(transform);
    if (entry == nullptr) return model;
    const glm::vec3 origin = entry->root->Position();
    // Scales in world space about the root's position: with the root at x = 10 and factor 0.5, a
    // point at x = 14 lands on 12.
    const glm::mat4 about = glm::translate(
        glm::scale(glm::translate(glm::mat4(1.0f), origin), glm::vec3(entry->factor)), -origin);
    return about * model;
}

}  // namespace Render
