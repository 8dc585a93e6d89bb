/*
 * Answers bounds, overlap and ray-entry queries for round shapes and oriented boxes in world
 * space. Overlap picks its routine by the two kinds: round pairs compare a squared segment
 * distance with the summed radii, box pairs run a separating-axis test, and a mixed pair moves the
 * segment into the box's frame. Ray casts clip against a box's slabs, or take the nearest of a
 * capsule's side and end balls. The box paths rely on the orthonormal axes and non-negative half
 * extents that Box stores.
 */
#include "Platform/Physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {
namespace {

constexpr float kEpsilon = 1e-6f;

// Projects p onto the segment and clamps to its ends. With a = (0,0,0), b = (4,0,0) and p =
// (6,1,0), t is 24/16, clamped to 1, and the result is 5. A zero-length segment keeps t = 0, which
// avoids dividing by zero and measures to a.
float SqDistPointSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 d = p - (a + ab * t);
    return glm::dot(d, d);
}

// Closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9); nearly
// parallel segments fall back to an end of the first, which still gives the true distance.
float SqDistSegmentSegment(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // a and e are squared lengths, so the epsilon is squared too: a segment of 1e-6 or shorter
    // counts as a point. Spheres arrive here as such points.
    if (a <= kEpsilon * kEpsilon && e <= kEpsilon * kEpsilon) {
        return glm::dot(r, r);
    }
    if (a <= kEpsilon * kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon * kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // The denominator is a * e times the squared sine of the angle between the segments,
            // so scaling the threshold by a * e makes the parallel test independent of their
            // lengths.
            s = denominator > kEpsilon * a * e ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // t was solved for an s already clamped. If t leaves the second segment, it is pinned
            // to that end and s is solved again for the pinned point; otherwise the pair would not
            // be the closest.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(d, d);
}

// Whether the segment p + t v, t in [0, 1], comes within sqrt(reach2) of the box [-h, h]
// (box space). The squared distance is piecewise quadratic in t, with breaks where the
// segment crosses a face plane; each piece is minimised exactly.
bool SegmentNearLocalBox(glm::vec3 p, glm::vec3 v, glm::vec3 h, float reach2) {
    // Most overlaps have an end within reach already (a carrier standing in a volume).
    for (const glm::vec3 end : {p, p + v}) {
        // How far the end lies beyond the faces on each axis, zero where it is within the slab.
        const glm::vec3 outside = glm::max(glm::abs(end) - h, glm::vec3(0.0f));
        if (glm::dot(outside, outside) <= reach2) return true;
    }
    // Room for both ends of the range and two face crossings on each of three axes.
    float breaks[8];
    int count = 0;
    breaks[count++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // An axis with almost no motion has no useful crossing, and dividing by v[i] would blow
        // up.
        if (std::abs(v[i]) <= kEpsilon) continue;
        for (const float bound : {-h[i], h[i]}) {
            const float t = (bound - p[i]) / v[i];
            if (t > 0.0f && t < 1.0f) breaks[count++] = t;
        }
    }
    breaks[count++] = 1.0f;
    // The 0 in front and the 1 at the back are already in place, so only the entries between them
    // are sorted.
    for (int k = 2; k < count - 1; ++k) {  // insertion sort of the few inner breaks
        for (int j = k; j > 1 && breaks[j - 1] > breaks[j]; --j) std::swap(breaks[j - 1], breaks[j]);
    }
    for (int k = 0; k + 1 < count; ++k) {
        const float t0 = breaks[k];
        const float t1 = breaks[k + 1];
        const float mid = 0.5f * (t0 + t1);
        // On this piece each axis is below, inside or above its slab throughout.
        float qa = 0.0f;
        float qb = 0.0f;
        float qc = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // The midpoint stands for the whole piece, because crossings occur only at the breaks.
            const float x = p[i] + mid * v[i];
            float offset = 0.0f;
            if (x > h[i]) {
                offset = p[i] - h[i];
            } else if (x < -h[i]) {
                offset = p[i] + h[i];
            } else {
                continue;
            }
            // Adds (offset + t * v[i]) squared to the piece's quadratic. An axis inside its slab
            // adds nothing.
            qa += v[i] * v[i];
            qb += 2.0f * v[i] * offset;
            qc += offset * offset;
        }
        // Takes the parabola's vertex, held within the piece. With p = (-3,2,0), v = (6,0,0) and h
        // = (1,1,1), the first piece has qa = 36, qb = -24 and qc = 5, so t = 1/3 and the squared
        // distance is 1, though both ends are at 5. When qa is 0 the distance is constant and
        // either end of the piece will do.
        const float t = qa > 0.0f ? std::clamp(-qb / (2.0f * qa), t0, t1) : t0;
        if ((qa * t + qb) * t + qc <= reach2) return true;
    }
    return false;
}

// Separating-axis test of two oriented boxes (Ericson 4.4.1): the three face axes of each
// and the nine edge cross products. The epsilon keeps near-parallel edges from producing
// a bogus separating axis.
bool BoxesOverlap(glm::vec3 ca, const glm::mat3& axesA, glm::vec3 ea, glm::vec3 cb, const glm::mat3& axesB,
                  glm::vec3 eb) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axesA[i], axesB[j]);
            absR[i][j] = std::abs(r[i][j]) + kEpsilon;
        }
    }
    const glm::vec3 d = cb - ca;
    // The center offset in A's frame, so the tests below need only r and absR.
    const float t[3] = {glm::dot(d, axesA[0]), glm::dot(d, axesA[1]), glm::dot(d, axesA[2])};
    for (int i = 0; i < 3; ++i) {
        // B's half extents projected onto A's axis i. The strict comparison lets boxes that just
        // touch count as overlapping.
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis is A's edge i crossed with B's edge j. Each box's own edge is perpendicular
            // to it, which leaves two terms per box. The axis is not normalised, but both sides of
            // the comparison scale alike.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

/// First entry of the ray into a ball; the origin is known to be outside it.
bool RayBall(glm::vec3 origin, glm::vec3 direction, glm::vec3 center, float radius, float* t) {
    const glm::vec3 oc = origin - center;
    const float b = glm::dot(oc, direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    // With a unit direction the hit solves t * t + 2 * b * t + c = 0, and h is a quarter of its
    // discriminant. From (-5,0,0) along +x to a unit ball at the origin, b = -5, c = 24 and h = 1,
    // so the smaller root is t = 4.
    const float h = b * b - c;
    if (h < 0.0f) return false;
    *t = -b - std::sqrt(h);
    // A negative root means the ball is behind the origin; t has been written even so.
    return *t >= 0.0f;
}

}  // namespace

PhysicsShape PhysicsShape::Box(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents) {
    PhysicsShape shape;
    shape.kind_ = Kind::Box;
    shape.a_ = center;
    // A negative size would otherwise turn the slabs inside out and shrink the bounds.
    shape.b_ = glm::abs(halfExtents);
    // Normalising keeps the columns orthonormal, so a transpose can serve as the inverse in
    // Overlaps and Raycast.
    shape.axes_ = glm::mat3_cast(glm::normalize(rotation));
    return shape;
}

PhysicsShape::Aabb PhysicsShape::Bounds() const {
    if (kind_ == Kind::Round) {
        const glm::vec3 r(radius_);
        return {glm::min(a_, b_) - r, glm::max(a_, b_) + r};
    }
    // Sums each axis's reach in world space. Half extents of 1 turned 45 degrees about z reach
    // about 1.414 in x and y, and 1 in z.
    const glm::vec3 extent = glm::abs(axes_[0]) * b_.x + glm::abs(axes_[1]) * b_.y + glm::abs(axes_[2]) * b_.z;
    return {a_ - extent, a_ + extent};
}

bool PhysicsShape::Overlaps(const PhysicsShape& other) const {
    if (kind_ == Kind::Round && other.kind_ == Kind::Round) {
        const float reach = radius_ + other.radius_;
        return SqDistSegmentSegment(a_, b_, other.a_, other.b_) <= reach * reach;
    }
    if (kind_ == Kind::Box && other.kind_ == Kind::Box) {
        return BoxesOverlap(a_, axes_, b_, other.a_, other.axes_, other.b_);
    }
    const PhysicsShape& round = kind_ == Kind::Round ? *this : other;
    const PhysicsShape& box = kind_ == Kind::Box ? *this : other;
    // From here exactly one shape is round. Box space puts the box's center at the origin, and
    // rotation leaves the radius unchanged.
    const glm::mat3 toBox = glm::transpose(box.axes_);
    const glm::vec3 start = toBox * (round.a_ - box.a_);
    const glm::vec3 along = toBox * (round.b_ - round.a_);
    return SegmentNearLocalBox(start, along, box.b_, round.radius_ * round.radius_);
}

bool PhysicsShape::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float* distance,
                           glm::vec3* normal) const {
    if (kind_ == Kind::Box) {
        const glm::mat3 toBox = glm::transpose(axes_);
        const glm::vec3 o = toBox * (origin - a_);
        const glm::vec3 d = toBox * direction;
        float enter = -std::numeric_limits<float>::max();
        float exit = std::numeric_limits<float>::max();
        int enterAxis = -1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to a slab cannot cross its faces: it misses if it starts outside and
            // is unconstrained on this axis otherwise.
            if (std::abs(d[i]) <= 1e-12f) {
                if (std::abs(o[i]) > b_[i]) return false;
                continue;
            }
            float t0 = (-b_[i] - o[i]) / d[i];
            float t1 = (b_[i] - o[i]) / d[i];
            if (t0 > t1) std::swap(t0, t1);
            // The ray is inside the box only once it has entered every slab, so the latest entry
            // gives the hit and its axis gives the normal. From x = -5 along +x into half extents
            // of 1, enter is 4 and exit is 6.
            if (t0 > enter) {
                enter = t0;
                enterAxis = i;
            }
            exit = std::min(exit, t1);
        }
        // enter < 0 means the origin is inside (or the box is behind).
        if (enterAxis < 0 || enter < 0.0f || enter > exit || enter > maxDistance) return false;
        *distance = enter;
        *normal = axes_[enterAxis] * (d[enterAxis] > 0.0f ? -1.0f : 1.0f);
        return true;
    }
    // A shape without a radius is never hit, and an origin inside the capsule gives no hit, which
    // is the precondition RayBall needs.
    if (radius_ <= 0.0f || SqDistPointSegment(origin, a_, b_) < radius_ * radius_) return false;
    bool hit = false;
    float best = 0.0f;
    glm::vec3 bestNormal(0.0f);
    // The side of the cylinder between the two end balls (after Inigo Quilez's capsule test).
    const glm::vec3 ba = b_ - a_;
    const glm::vec3 oa = origin - a_;
    const float baba = glm::dot(ba, ba);
    if (baba > kEpsilon * kEpsilon) {
        const float bard = glm::dot(ba, direction);
        const float baoa = glm::dot(ba, oa);
        const float qa = baba - bard * bard;
        const float qb = baba * glm::dot(oa, direction) - baoa * bard;
        // The quadratic is multiplied through by baba to avoid divisions, and qb is half the usual
        // linear term.
        const float qc = baba * glm::dot(oa, oa) - baoa * baoa - radius_ * radius_ * baba;
        const float h = qb * qb - qa * qc;
        // A tiny qa means the ray runs almost along the axis, where only the end balls can be
        // entered first.
        if (qa > kEpsilon && h >= 0.0f) {
            const float t = (-qb - std::sqrt(h)) / qa;
            const float y = baoa + t * bard;
            // y is the hit's position along the axis, scaled by baba. Outside 0 to baba the point
            // lies on the endless cylinder but beyond the segment, so the balls decide.
            if (t >= 0.0f && y > 0.0f && y < baba) {
                hit = true;
                best = t;
                bestNormal = glm::normalize(oa + direction * t - ba * (y / baba));
            }
        }
    }
    for (const glm::vec3 end : {a_, b_}) {
        float t = 0.0f;
        if (RayBall(origin, direction, end, radius_, &t) && (!hit || t < best)) {
            hit = true;
            best = t;
            bestNormal = glm::normalize(origin + direction * t - end);
        }
    }
    // The range is checked on the nearest entry only, and the outputs stay untouched on a miss.
    if (!hit || best > maxDistance) return false;
    *distance = best;
    *normal = bestNormal;
    return true;
}

}  // namespace Platform
