/*
 * Answers nearest-point and path queries on one tile through Detour. FindNearest trims the search
 * box with ClampedBox, has Detour feed the overlapping polygons to NearestCollector and returns
 * the best point with its polygon reference. Plan takes two such results, finds a corridor of
 * polygons between them and pulls it straight into corners. The searches run on the data's single
 * query object, whose node pool findPath overwrites, so Plan calls on the same data must not
 * overlap.
 */
#include "engine/navigation/NavMeshSearch.h"

#include "engine/navigation/NavMeshData.h"

#include <DetourNavMeshQuery.h>
#include <DetourStatus.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Longest corridor, in polygons, that Plan takes from Detour; a longer one is cut short and
// reported as PathPartial.
constexpr int MaxPathPolygons = 2048;
constexpr float MaxQueryCoordinate = 1e15f;
constexpr int MaxCorners = 512;

// With nothing excluded, a polygon passes when its flags share at least one bit with the mask:
// mask 5 admits flags 1 and 4 but not 2. IncludeFlags drops the bits above the lowest sixteen.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(NavMeshSearch::IncludeFlags(areaMask));
    filter.setExcludeFlags(0);
    return filter;
}

// Detour may deliver the polygons in several batches, so best carries over from one process call
// to the next.
class NearestCollector final : public dtPolyQuery {
public:
    NearestCollector(const dtNavMeshQuery& query, const Vector3& point) : query_(query), point_(point) {}

    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
        (void)tile;
        const float source[3] = {point_.x, point_.y, point_.z};
        for (int i = 0; i < count; ++i) {
            // Off-mesh connections are links without a surface, so they offer no point to stand
            // on.
            if (polys[i]->getType() != DT_POLYTYPE_GROUND)
                continue;
            float closest[3];
            bool over = false;
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], source, closest, &over)))
                continue;
            const Vector3 candidate(closest[0], closest[1], closest[2]);
            const float sqr = (candidate - point_).SqrMagnitude();
            // A ref of 0 means nothing has been accepted yet; without that test the initial
            // sqrDistance of 0 could never be beaten. On a tie the earlier polygon stays.
            if (best.ref == 0 || sqr < best.sqrDistance) {
                best.ref = refs[i];
                best.point = candidate;
                best.sqrDistance = sqr;
            }
        }
    }

    NavMeshSearch::Nearest best;

private:
    const dtNavMeshQuery& query_;
    Vector3 point_;
};

} // namespace

bool NavMeshSearch::ClampedBox(const Bounds& tile, const Vector3& point, const Vector3& halfExtents,
                                float center[3], float extents[3]) {
    const Vector3 size = tile.Size();
    // At least 1, so a perfectly flat tile still gets some vertical margin. A tile of size 40 x 0
    // x 60 gets the margin (40, 60, 60).
    const float widest = std::max({1.0f, size.x, size.y, size.z});
    // Up to one tile width beside the tile across, any height within its largest side: Detour's tile
    // location, (x - origin) / tile width, stays a small number.
    const Vector3 margin(size.x, widest, size.z);
    const Vector3 low = tile.Min() - margin;
    const Vector3 high = tile.Max() + margin;
    // The tests inside are negated comparisons because NaN fails every comparison, and so ends in
    // false here instead of slipping through.
    for (int axis = 0; axis < 3; ++axis) {
        // Detour measures squared distances from the point in float: beyond 1e15 they overflow, and
        // its closest-point step then follows a null edge.
        if (!(std::fabs(point[axis]) <= MaxQueryCoordinate) || !(halfExtents[axis] >= 0.0f))
            return false;
        // With a tile from 0 to 40 the limits are -40 and 80; a point at 70 with half extent 20
        // spans 50 to 90, cut to 50 to 80, giving center 65 and extent 15. An infinite half extent
        // just yields the whole range.
        const float from = std::max(point[axis] - halfExtents[axis], low[axis]);
        const float to = std::min(point[axis] + halfExtents[axis], high[axis]);
        if (!(from <= to))
            return false;
        center[axis] = from + (to - from) * 0.5f;
        extents[axis] = (to - from) * 0.5f;
    }
    return true;
}

bool NavMeshSearch::FindNearest(const NavMeshData& data, const Vector3& point, const Vector3& halfExtents,
                                int areaMask, Nearest& nearest) {
    // The search box is cut to the tile's surroundings: polygons lie inside the tile, and a point or box
    // far beyond it (x = 1e13) would overflow Detour's tile arithmetic.
    float center[3];
    float extents[3];
    if (!ClampedBox(data.sourceBounds(), point, halfExtents, center, extents))
        return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    // Distances are taken from the caller's point, not from the box center, which shifts when one
    // side is trimmed.
    NearestCollector collector(data.query(), point);
    if (dtStatusFailed(data.query().queryPolygons(center, extents, &filter, &collector)) ||
        collector.best.ref == 0)
        return false;
    // Written only on success; after a failure the caller's value is unchanged.
    nearest = collector.best;
    return true;
}

// Both ends must come from this same data, as a polygon reference has meaning only in its own
// mesh. Each exit assigns the path, so no old corners remain after a failure. True also covers a
// partial path; the status tells which it is.
bool NavMeshSearch::Plan(const NavMeshData& data, const Nearest& from, const Nearest& to, int areaMask,
                         NavMeshPath& path) {
    const dtQueryFilter filter = FilterFor(areaMask);
    dtNavMeshQuery& query = data.query();
    const float start[3] = {from.point.x, from.point.y, from.point.z};
    float end[3] = {to.point.x, to.point.y, to.point.z};

    std::vector<dtPolyRef> polygons(MaxPathPolygons);
    int polygonCount = 0;
    const dtStatus found = query.findPath(from.ref, to.ref, start, end, &filter, polygons.data(),
                                          &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) {
        path.Assign({}, NavMeshPathStatus::PathInvalid);
        return false;
    }
    // findPath also succeeds when the target is out of reach, with a corridor to the polygon it
    // judged closest, so the last entry shows whether the target was reached.
    const bool partial = polygons[polygonCount - 1] != to.ref;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(query.closestPointOnPoly(polygons[polygonCount - 1], end, closest, nullptr))) {
            path.Assign({}, NavMeshPathStatus::PathInvalid);
            return false;
        }
        // The end moves onto the last polygon, so that the corners finish inside the corridor.
        std::copy(closest, closest + 3, end);
    }

    // Three floats a corner: corner 2 sits at indices 6 to 8.
    std::vector<float> corners(static_cast<std::size_t>(MaxCorners) * 3);
    int cornerCount = 0;
    const dtStatus straight =
        query.findStraightPath(start, end, polygons.data(), polygonCount, corners.data(), nullptr, nullptr,
                               &cornerCount, MaxCorners);
    if (dtStatusFailed(straight) || cornerCount == 0) {
        path.Assign({}, NavMeshPathStatus::PathInvalid);
        return false;
    }
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        points.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    // A corridor or corner list cut short by its buffer ends before the target: report it as partial.
    const bool truncated =
        dtStatusDetail(found, DT_BUFFER_TOO_SMALL) || dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
    path.Assign(std::move(points),
                partial || truncated ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
    return true;
}

// Detour areas are never negative, so -1 marks a reference that did not resolve; test for it
// before shifting by the result to form a mask.
int NavMeshSearch::AreaOf(const NavMeshData& data, dtPolyRef ref) {
    unsigned char area = 0;
    if (dtStatusFailed(data.navMesh().getPolyArea(ref, &area)))
        return -1;
    return area;
}

Vector3 NavMeshSearch::NormalOf(const NavMeshData& data, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(data.navMesh().getTileAndPolyByRef(ref, &tile, &poly)))
        return Vector3::Up();
    // Newell's method over the polygon's outline.
    Vector3 normal;
    // Every edge contributes, the modulo closing the outline, so collinear corners do no harm. For
    // (0,0,0), (0,0,1), (1,0,1), (1,0,0) only the third edge adds to y: (1 - 0) * (1 + 1) = 2,
    // which normalizes to (0,1,0).
    for (int i = 0; i < poly->vertCount; ++i) {
        const float* a = &tile->verts[poly->verts[i] * 3];
        const float* b = &tile->verts[poly->verts[(i + 1) % poly->vertCount] * 3];
        normal.x += (a[1] - b[1]) * (a[2] + b[2]);
        normal.y += (a[2] - b[2]) * (a[0] + b[0]);
        normal.z += (a[0] - b[0]) * (a[1] + b[1]);
    }
    normal = normal.Normalized();
    // The winding decides the sign, so a downward result is turned to face up.
    if (normal.y < 0.0f)
        normal = -normal;
    // A zero vector has no direction to report, so Up takes its place.
    return normal == Vector3::Zero() ? Vector3::Up() : normal;
}

} // namespace Engine
