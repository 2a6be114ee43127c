/*
 * Answers overlap, closest-point, ray and penetration questions for capsules and oriented boxes
 * without keeping any state. Box work is moved into the box's own axes, where the box becomes the
 * range [-h, h] on each axis, and results go back through ToWorld. Capsule work reduces to
 * distances from a segment compared with a radius. SegmentSegment and SegmentBox supply the
 * squared distances and closest points on which both Overlap and PenetrationNear build. Box axes
 * must be unit length and mutually perpendicular, and ray directions unit length, or the distances
 * come out scaled.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// One threshold serves several quantities: direction components in ClipToBox, squared lengths in
// SegmentSegment, plain lengths in Raycast. Changing it shifts all of those tests at once.
constexpr float Epsilon = 1e-6f;
using Kind = ColliderShape::Kind;

float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// Undoes ToLocal, which holds only while the axes are orthonormal.
Vector3 ToWorld(const ColliderShape& box, const Vector3& local) {
    return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

// std::clamp requires its low bound not to exceed its high one, so half extents must not be
// negative.
Vector3 ClampToExtents(const Vector3& local, const Vector3& h) {
    return {std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
}

// Entry of the segment (or ray) from `origin` along `delta` into the box [-h, h], for t in [tMin, tMax].
// Returns the entry parameter and the axis it entered through (-1 when it starts inside).
bool ClipToBox(const Vector3& origin, const Vector3& delta, const Vector3& h, float tMin, float tMax,
               float* entry, int* entryAxis) {
    // Stays -1 unless some face is crossed after tMin, which is how callers learn that the start
    // was already within the box or on its surface.
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i];
        const float d = delta[i];
        // Nearly parallel to this pair of faces: dividing by d would be unstable, so the start
        // alone decides. Lying exactly on a face counts as inside.
        if (std::fabs(d) < Epsilon) {
            if (o < -h[i] || o > h[i])
                return false;
            continue;
        }
        // Parameters at which the line crosses the two faces of this axis. With o = -3, d = 2 and
        // h = 1 they are 1 and 2.
        float t1 = (-h[i] - o) / d;
        float t2 = (h[i] - o) / d;
        if (t1 > t2)
            std::swap(t1, t2);
        // The latest entry over the three axes is the true one, since the point must be between
        // all the face pairs at once; the earliest exit bounds it in the same way.
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return false;
    }
    *entry = tMin;
    *entryAxis = axis;
    return true;
}

// True when a segment from `a` along `delta` (in the box's local coordinates, as SegmentBox reads them)
// rises straight up the box's Y from on or over its top face, within its sides (the capsule of a
// controller standing on the floor); *lowEndSq is then the squared distance of its lower end from the
// box. Every point SegmentBox's search evaluates lies in the column over the face, at parameters of at
// least 0: its squared distance is the square of its height over the face, which does not fall as the
// parameter grows (float sums and products keep order), so the distance SegmentBox returns, the least
// it evaluated, is *lowEndSq itself.
bool RisesFromTop(const Vector3& a, const Vector3& delta, const Vector3& h, float* lowEndSq) {
    // Negating the whole conjunction sends a NaN coordinate to the false branch, so such input
    // takes the general search instead of this shortcut.
    if (!(delta.x == 0.0f && delta.z == 0.0f && delta.y >= 0.0f && std::isfinite(delta.y) &&
          std::fabs(a.x) <= h.x && std::fabs(a.z) <= h.z && a.y >= h.y && std::isfinite(a.y)))
        return false;
    const float height = a.y - h.y;
    *lowEndSq = height * height;
    return true;
}

// Ray against a sphere; the smallest t >= 0 of the surface ahead, when the origin is outside.
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius,
               float* t) {
    // Solves |m + t * direction| = radius. A unit direction makes the coefficient of t squared 1,
    // so it drops out. From 5 units away, aimed at the centre of a sphere of radius 1: b = -5, c =
    // 24, discriminant 1, t = 5 - 1 = 4.
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    // Outside the sphere and heading away from its centre: both roots would lie behind the origin.
    if (c > 0.0f && b > 0.0f)
        return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f)
        return false;
    *t = std::max(0.0f, -b - std::sqrt(discriminant));
    return true;
}

} // namespace

// Projects the point on the line through a and b, then clamps the parameter so the answer stays
// between the ends.
Vector3 ShapeGeometry::ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
    const Vector3 ab = b - a;
    const float lengthSq = Vector3::Dot(ab, ab);
    // A segment of almost no length would divide by nearly zero. The threshold is squared because
    // lengthSq is.
    if (lengthSq <= Epsilon * Epsilon)
        return a;
    return a + ab * Clamp01(Vector3::Dot(point - a, ab) / lengthSq);
}

// A point inside the box is not changed by the clamp, so it comes back as itself apart from
// rounding.
Vector3 ShapeGeometry::ClosestOnBox(const ColliderShape& box, const Vector3& point) {
    return ToWorld(box, ClampToExtents(ToLocal(box, point), box.halfExtents));
}

// Finds the closest parameters s and t of the two infinite lines, then clamps them to the
// segments. Clamping one parameter can move the best value of the other, so s is worked out again
// whenever t is clamped.
float ShapeGeometry::SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                    const Vector3& q2, Vector3* c1, Vector3* c2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= Epsilon && e <= Epsilon) {
        // Both are points.
    } else if (a <= Epsilon) {
        // The first segment is a point, so s stays 0 and only the position along the second one
        // matters.
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= Epsilon) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denominator = a * e - b * b;
            // The denominator is a * e times the squared sine of the angle between the segments;
            // comparing it with a * e makes this a test of angle, not of length. Parallel segments
            // have many closest pairs, and s = 0 picks one.
            s = denominator > Epsilon * a * e ? Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            // Example: (0,0,0)-(4,0,0) against (1,1,0)-(3,3,0) gives s = 0 and t = -0.5. Clamping
            // t to 0 and solving again gives s = 4/16 = 0.25, hence points (1,0,0) and (1,1,0) and
            // a squared distance of 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                // The best s for the far end of the second segment, where t = 1.
                s = Clamp01((b - c) / a);
            }
        }
    }
    *c1 = p1 + d1 * s;
    *c2 = p2 + d2 * t;
    return (*c1 - *c2).SqrMagnitude();
}

float ShapeGeometry::SegmentBox(const Vector3& p0, const Vector3& p1, const ColliderShape& box,
                                Vector3* onSegment, Vector3* onBox) {
    const Vector3 a = ToLocal(box, p0);
    const Vector3 delta = ToLocal(box, p1) - a;
    const Vector3& h = box.halfExtents;
    float entry = 0.0f;
    int axis = -1;
    // Contact is settled exactly before the search, which would only approach zero. The point
    // reported is where the segment enters, or p0 when it starts inside. PenetrationNear takes a
    // distance of practically zero to mean that the segment reaches into the box.
    if (ClipToBox(a, delta, h, 0.0f, 1.0f, &entry, &axis)) {
        *onSegment = *onBox = ToWorld(box, a + delta * entry);
        return 0.0f;
    }
    // The squared distance from a point of the segment to the box is convex along the segment, so a
    // golden-section search finds its minimum; 40 rounds narrow it to 1e-8 of the segment.
    auto distanceAt = [&](float t) {
        const Vector3 q = a + delta * t;
        return (q - ClampToExtents(q, h)).SqrMagnitude();
    };
    // The inverse golden ratio lets each round reuse one of its two probes. Probes start at about
    // 0.382 and 0.618; when hi drops to 0.618, the old x1 is already at the new x2 position, so
    // one new evaluation is enough.
    constexpr float Ratio = 0.6180339887f;
    float lo = 0.0f;
    float hi = 1.0f;
    float x1 = hi - Ratio * (hi - lo);
    float x2 = lo + Ratio * (hi - lo);
    float f1 = distanceAt(x1);
    float f2 = distanceAt(x2);
    for (int round = 0; round < 40; ++round) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - Ratio * (hi - lo);
            f1 = distanceAt(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + Ratio * (hi - lo);
            f2 = distanceAt(x2);
        }
    }
    float best = 0.5f * (lo + hi);
    float bestDistance = distanceAt(best);
    // The probes close in on an end without landing on it, so a minimum at p0 or p1 is compared
    // explicitly. A tie keeps the searched point.
    for (float end : {0.0f, 1.0f}) {
        const float d = distanceAt(end);
        if (d < bestDistance) {
            best = end;
            bestDistance = d;
        }
    }
    const Vector3 q = a + delta * best;
    *onSegment = ToWorld(box, q);
    *onBox = ToWorld(box, ClampToExtents(q, h));
    return bestDistance;
}

// Separating axis test: two boxes are apart exactly when their projections are disjoint on one of
// 15 axes, namely three face normals of each box and nine cross products of edges. The strict
// comparisons let touching boxes count as overlapping.
bool ShapeGeometry::BoxBox(const ColliderShape& a, const ColliderShape& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            // When two edges are almost parallel their cross product nearly vanishes and both
            // sides of that test approach zero. The added term keeps rounding from reporting a
            // separation there.
            absR[i][j] = std::fabs(r[i][j]) + Epsilon;
        }
    const Vector3 offset = b.center - a.center;
    const float t[3] = {Vector3::Dot(offset, a.axes[0]), Vector3::Dot(offset, a.axes[1]),
                        Vector3::Dot(offset, a.axes[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;
    // Face normals of a. Two boxes with half extents 0.5, aligned and 1.2 apart along a shared
    // axis, give 1.2 > 0.5 + 0.5 and are separate.
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i];
        const float rb = eb.x * absR[i][0] + eb.y * absR[i][1] + eb.z * absR[i][2];
        if (std::fabs(t[i]) > ra + rb)
            return false;
    }
    // Face normals of b; the offset, held in a's axes, is projected on b's axis j through column j
    // of r.
    for (int j = 0; j < 3; ++j) {
        const float ra = ea.x * absR[0][j] + ea.y * absR[1][j] + ea.z * absR[2][j];
        const float rb = eb[j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb)
            return false;
    }
    // Cross products of the edge directions: axis a_i x b_j.
    for (int i = 0; i < 3; ++i) {
        // The cross product is perpendicular to a's axis i and b's axis j, so only the other two
        // extents of each box contribute. It need not be normalised, because its length scales the
        // radii and the distance alike.
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (distance > ra + rb)
                return false;
        }
    }
    return true;
}

// Compares squared distances, which spares the square roots, and counts touching as overlap.
bool ShapeGeometry::Overlap(const ColliderShape& a, const ColliderShape& b) {
    if (a.kind == Kind::Capsule && b.kind == Kind::Capsule) {
        const float reach = a.radius + b.radius;
        // Spheres (segments of length zero) are the common case: plain point distances.
        const bool aPoint = a.p0.x == a.p1.x && a.p0.y == a.p1.y && a.p0.z == a.p1.z;
        const bool bPoint = b.p0.x == b.p1.x && b.p0.y == b.p1.y && b.p0.z == b.p1.z;
        if (aPoint && bPoint)
            return (a.p0 - b.p0).SqrMagnitude() <= reach * reach;
        if (aPoint)
            return (ClosestOnSegment(b.p0, b.p1, a.p0) - a.p0).SqrMagnitude() <= reach * reach;
        if (bPoint)
            return (ClosestOnSegment(a.p0, a.p1, b.p0) - b.p0).SqrMagnitude() <= reach * reach;
        Vector3 c1;
        Vector3 c2;
        return SegmentSegment(a.p0, a.p1, b.p0, b.p1, &c1, &c2) <= reach * reach;
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box)
        return BoxBox(a, b);
    // The same-kind pairs have returned by now, so one shape is the capsule and the other the box,
    // in either order.
    const ColliderShape& capsule = a.kind == Kind::Capsule ? a : b;
    const ColliderShape& box = a.kind == Kind::Box ? a : b;
    const float limitSq = capsule.radius * capsule.radius;
    // A cheap lower bound on the distance. It only rejects pairs that the full search would reject
    // too, so it affects cost and not the answer.
    if (SurelyBeyond(box, capsule.p0, capsule.p1, limitSq))
        return false;
    Vector3 onSegment;
    Vector3 onBox;
    return SegmentBox(capsule.p0, capsule.p1, box, &onSegment, &onBox) <= limitSq;
}

Vector3 ShapeGeometry::ClosestPoint(const ColliderShape& shape, const Vector3& point) {
    if (shape.kind == Kind::Box)
        return ClosestOnBox(shape, point);
    const Vector3 onSegment = ClosestOnSegment(shape.p0, shape.p1, point);
    const Vector3 away = point - onSegment;
    const float distance = away.Magnitude();
    // Besides covering points inside, this return keeps a zero distance away from the division
    // below.
    if (distance <= shape.radius)
        return point;
    // With radius 0.5 and the point 2 from the segment, away is scaled by 0.25 and ends on the
    // surface.
    return onSegment + away * (shape.radius / distance);
}

bool ShapeGeometry::Raycast(const ColliderShape& shape, const Vector3& origin, const Vector3& direction,
                            float maxDistance, float* distance, Vector3* normal) {
    if (shape.kind == Kind::Box) {
        const Vector3 o = ToLocal(shape, origin);
        // A direction is only rotated, without subtracting the centre. Its length is kept, so the
        // entry parameter is also the world distance.
        const Vector3 d(Vector3::Dot(direction, shape.axes[0]), Vector3::Dot(direction, shape.axes[1]),
                        Vector3::Dot(direction, shape.axes[2]));
        const Vector3& h = shape.halfExtents;
        // Strict comparisons, so an origin exactly on a face is not inside and goes on to the
        // clip.
        if (std::fabs(o.x) < h.x && std::fabs(o.y) < h.y && std::fabs(o.z) < h.z)
            return false;
        float entry = 0.0f;
        int axis = -1;
        if (!ClipToBox(o, d, h, 0.0f, maxDistance, &entry, &axis))
            return false;
        if (axis < 0) {
            // On the surface already: the face the origin lies on.
            axis = 0;
            for (int i = 1; i < 3; ++i)
                if (std::fabs(std::fabs(o[i]) - h[i]) < std::fabs(std::fabs(o[axis]) - h[axis]))
                    axis = i;
            *normal = shape.axes[axis] * (o[axis] >= 0.0f ? 1.0f : -1.0f);
        } else {
            *normal = shape.axes[axis] * (d[axis] > 0.0f ? -1.0f : 1.0f);
        }
        *distance = entry;
        return true;
    }

    const float r = shape.radius;
    const Vector3 nearest = ClosestOnSegment(shape.p0, shape.p1, origin);
    if ((origin - nearest).SqrMagnitude() < r * r)
        return false;
    // Starting from maxDistance makes the same comparison enforce the range and keep the nearest
    // hit, so a hit exactly at the limit counts.
    float best = maxDistance;
    bool found = false;
    Vector3 bestCenter;
    float t = 0.0f;
    for (const Vector3* end : {&shape.p0, &shape.p1})
        if (RaySphere(origin, direction, *end, r, &t) && t <= best) {
            best = t;
            bestCenter = *end;
            found = true;
        }
    const Vector3 axis = shape.p1 - shape.p0;
    const float length = axis.Magnitude();
    // A capsule is two end spheres and a cylinder between them. A sphere has no side to test, and
    // dividing by its length would fail.
    if (length > Epsilon) {
        const Vector3 u = axis / length;
        const Vector3 m = origin - shape.p0;
        // Removing the parts along the axis leaves a ray against a circle. dPerp is generally
        // shorter than 1, so its squared length a has to stay in the quadratic.
        const Vector3 dPerp = direction - u * Vector3::Dot(direction, u);
        const Vector3 mPerp = m - u * Vector3::Dot(m, u);
        const float a = Vector3::Dot(dPerp, dPerp);
        const float b = Vector3::Dot(mPerp, dPerp);
        const float c = Vector3::Dot(mPerp, mPerp) - r * r;
        const float discriminant = b * b - a * c;
        // With a near zero the ray runs along the axis and can enter only through an end sphere.
        if (a > Epsilon && discriminant >= 0.0f) {
            const float tc = std::max(0.0f, (-b - std::sqrt(discriminant)) / a);
            const float along = Vector3::Dot(m + direction * tc, u);
            // The cylinder formula describes an endless tube; hits outside the segment's span are
            // left to the end spheres.
            if (along >= 0.0f && along <= length && tc <= best) {
                best = tc;
                bestCenter = shape.p0 + u * along;
                found = true;
            }
        }
    }
    if (!found)
        return false;
    *distance = best;
    *normal = (origin + direction * best - bestCenter).Normalized();
    return true;
}

// Reports the push that takes the capsule out of the solid. Touching counts as clear here, whereas
// Overlap counts it as contact.
bool ShapeGeometry::PenetrationNear(const Vector3& p0, const Vector3& p1, float radius,
                                    const ColliderShape& solid, Vector3* normal, float* depth) {
    if (solid.kind == Kind::Capsule) {
        Vector3 onMover;
        Vector3 onSolid;
        const float reach = radius + solid.radius;
        const float distanceSq = SegmentSegment(p0, p1, solid.p0, solid.p1, &onMover, &onSolid);
        // Leaving before the square root also guarantees a depth above zero on success.
        if (distanceSq >= reach * reach)
            return false;
        const float distance = std::sqrt(distanceSq);
        *normal = distance > Epsilon ? (onMover - onSolid) / distance : Vector3::Up();
        *depth = reach - distance;
        return true;
    }
    const Vector3 a = ToLocal(solid, p0);
    const Vector3 b = ToLocal(solid, p1);
    const Vector3& h = solid.halfExtents;
    // A capsule standing on the floor need not search for its distance.
    float lowEndSq = 0.0f;
    if (RisesFromTop(a, b - a, h, &lowEndSq) && lowEndSq >= radius * radius)
        return false;
    Vector3 onMover;
    Vector3 onSolid;
    const float distanceSq = SegmentBox(p0, p1, solid, &onMover, &onSolid);
    if (distanceSq >= radius * radius)
        return false;
    // Only a measurable gap gives a usable direction; dividing by a distance of about zero would
    // not.
    if (distanceSq > Epsilon * Epsilon) {
        const float distance = std::sqrt(distanceSq);
        *normal = (onMover - onSolid) / distance;
        *depth = radius - distance;
        return true;
    }
    // The segment itself is inside: leave through the face that needs the shortest push, far enough for
    // the whole segment to clear it by the radius.
    float bestPush = 0.0f;
    Vector3 bestNormal;
    // bestPush starts at 0, which no real push would beat, so the first candidate is taken
    // unconditionally.
    bool first = true;
    for (int i = 0; i < 3; ++i) {
        // The end furthest from the chosen face decides the push. With h = 1, radius 0.5 and ends
        // at -0.2 and 0.6, up is 1.5 + 0.2 = 1.7 and down is 1.5 + 0.6 = 2.1, so up wins on this
        // axis. Ties keep the earlier candidate.
        const float up = h[i] + radius - std::min(a[i], b[i]);
        const float down = h[i] + radius + std::max(a[i], b[i]);
        if (first || up < bestPush) {
            bestPush = up;
            bestNormal = solid.axes[i];
            first = false;
        }
        if (down < bestPush) {
            bestPush = down;
            bestNormal = -solid.axes[i];
        }
    }
    *normal = bestNormal;
    *depth = bestPush;
    return true;
}

} // namespace Engine
