#include "engine/navigation/NavMeshBuilder.h"

#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace Engine {

namespace {

// One tile holds at most 65535 vertices and Detour's 16-bit indices; keep the grid well below that.
constexpr long long MaxGridCells = 4096LL * 4096LL;
// Polygon vertices are 16-bit grid coordinates.
constexpr double MaxGridSide = 65535.0;
// Far beyond any arena; floats there still resolve a voxel of a few centimetres.
constexpr float MaxCoordinate = 1.0e6f;
// Recast stores span heights in 13 bits.
constexpr float MaxHeightCells = 8000.0f;
// A power of two, so that tops at whole and binary-fraction heights (y = 0 above all) voxelise exactly.
constexpr float MaxVoxelHeight = 1.0f / 32.0f;

struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

template <class T>
RecastPtr<T> Allocated(T* p) {
    if (p == nullptr)
        throw InvalidOperationException("Out of memory while baking a navigation mesh.");
    return RecastPtr<T>(p);
}

void Check(bool succeeded, const char* step) {
    if (!succeeded)
        throw InvalidOperationException(std::string("Baking the navigation mesh failed at ") + step + ".");
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Recast areas: 0 is "not walkable", so navigation area a is Recast area a + 1.
unsigned char RecastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    bool anyWalkable = false;
};

void AddBox(const NavMeshBuildSource& source, float minNormalY, Geometry& geometry) {
    const Vector3 half = source.size * 0.5f;
    const int base = static_cast<int>(geometry.vertices.size() / 3);
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                            (i & 4) ? half.z : -half.z);
        corners[i] = source.transform.MultiplyPoint3x4(local);
        if (!IsFinite(corners[i]))
            throw ArgumentException("A navigation mesh source box has a non-finite placement.", "sources");
        geometry.vertices.insert(geometry.vertices.end(), {corners[i].x, corners[i].y, corners[i].z});
    }
    const Vector3 center = source.transform.MultiplyPoint3x4(Vector3::Zero());
    // Each face as two triangles over corner indices (bit 0 = +x, bit 1 = +y, bit 2 = +z).
    static constexpr int Faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    const bool obstacle = source.area == NavMesh::NotWalkableArea;
    for (const auto& face : Faces) {
        const int quad[2][3] = {{face[0], face[1], face[2]}, {face[0], face[2], face[3]}};
        for (const auto& tri : quad) {
            const Vector3& a = corners[tri[0]];
            const Vector3& b = corners[tri[1]];
            const Vector3& c = corners[tri[2]];
            Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
            // Orient outward whatever the transform's handedness.
            if (Vector3::Dot(normal, (a + b + c) / 3.0f - center) < 0.0f)
                normal = -normal;
            unsigned char area = RC_NULL_AREA;
            if (!obstacle && normal.y >= minNormalY) {
                area = RecastArea(source.area);
                geometry.anyWalkable = true;
            }
            geometry.triangles.insert(geometry.triangles.end(),
                                      {base + tri[0], base + tri[1], base + tri[2]});
            geometry.areas.push_back(area);
        }
    }
}

// Recast trusts the grid it is given: a side of 0 columns makes it write before its span array, and a
// huge bound overflows its int grid size. So the grid is sized here, in double, before Recast sees it.
void CheckGrid(const rcConfig& config) {
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(config.bmin[axis]) || !std::isfinite(config.bmax[axis]) ||
            std::fabs(config.bmin[axis]) > MaxCoordinate || std::fabs(config.bmax[axis]) > MaxCoordinate)
            throw ArgumentException("The navigation mesh sources reach beyond 1e6 (or are not finite) on axis " +
                                        std::to_string(axis) + "; nothing so far out can be baked.",
                                    "sources");
    const double columns = (static_cast<double>(config.bmax[0]) - config.bmin[0]) / config.cs + 0.5;
    const double rows = (static_cast<double>(config.bmax[2]) - config.bmin[2]) / config.cs + 0.5;
    if (columns < 1.0 || rows < 1.0)
        throw ArgumentException("The navigation mesh sources span less than one voxel across; lower "
                                "voxelSize or bake a larger area.",
                                "sources");
    if (columns > MaxGridSide || rows > MaxGridSide || columns * rows > static_cast<double>(MaxGridCells) ||
        (static_cast<double>(config.bmax[1]) - config.bmin[1]) / config.ch > MaxHeightCells)
        throw ArgumentException(
            "The navigation mesh bake is too large for one tile; raise voxelSize or bake a "
            "smaller area.",
            "sources");
}

} // namespace

std::shared_ptr<NavMeshData>
NavMeshBuilder::BuildNavMeshData(const NavMeshBuildSettings& settings,
                                 const std::vector<NavMeshBuildSource>& sources) {
    settings.Validate();
    const float minNormalY = std::cos(settings.agentSlope * 3.14159265358979f / 180.0f) - 1e-4f;

    Geometry geometry;
    for (const NavMeshBuildSource& source : sources) {
        if (!IsFinite(source.size) || source.size.x < 0.0f || source.size.y < 0.0f || source.size.z < 0.0f)
            throw ArgumentException("A navigation mesh source box has a negative or non-finite size.",
                                    "sources");
        if (source.area < 0 || source.area >= NavMesh::MaxAreas)
            throw ArgumentException("A navigation mesh source has area " + std::to_string(source.area) +
                                        ", outside 0.." + std::to_string(NavMesh::MaxAreas - 1) + ".",
                                    "sources");
        AddBox(source, minNormalY, geometry);
    }
    if (!geometry.anyWalkable)
        return nullptr;

    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());

    rcConfig config;
    std::memset(&config, 0, sizeof(config));
    config.cs = settings.voxelSize;
    // Walkable tops land up to one voxel height above the geometry; a fine height keeps that small and
    // costs little (it does not add columns).
    config.ch = std::min(MaxVoxelHeight, settings.voxelSize * 0.5f);
    config.walkableSlopeAngle = settings.agentSlope;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs - 1e-4f));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(20.0f / (config.cs * config.cs));
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    // Room under the lowest and over the highest surface, so that no top face lies on the grid's edge;
    // the bottom on a whole number of voxel heights, so that heights on that grid stay exact.
    config.bmin[1] = (std::floor(config.bmin[1] / config.ch) - 2.0f) * config.ch;
    config.bmax[1] += settings.agentHeight + config.ch * 2.0f;
    CheckGrid(config);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    auto heightfield = Allocated(rcAllocHeightfield());
    Check(rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin, config.bmax,
                              config.cs, config.ch),
          "rcCreateHeightfield");
    Check(rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                               geometry.areas.data(), triangleCount, *heightfield, config.walkableClimb),
          "rcRasterizeTriangles");
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
    // No ledge filter: erosion already keeps the agent radius from drops (cells beside a drop have no
    // connected neighbour there), and the filter would cut one more voxel off every edge.
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);

    auto compact = Allocated(rcAllocCompactHeightfield());
    Check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield,
                                    *compact),
          "rcBuildCompactHeightfield");
    heightfield.reset();
    Check(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "rcErodeWalkableArea");
    Check(rcBuildDistanceField(&context, *compact), "rcBuildDistanceField");
    Check(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea),
          "rcBuildRegions");

    auto contours = Allocated(rcAllocContourSet());
    Check(rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours),
          "rcBuildContours");
    if (contours->nconts == 0)
        return nullptr;
    auto polyMesh = Allocated(rcAllocPolyMesh());
    Check(rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh), "rcBuildPolyMesh");
    auto detailMesh = Allocated(rcAllocPolyMeshDetail());
    Check(rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                                config.detailSampleMaxError, *detailMesh),
          "rcBuildPolyMeshDetail");
    if (polyMesh->npolys == 0)
        return nullptr;
    if (polyMesh->nverts >= 0xFFFF)
        throw ArgumentException(
            "The navigation mesh bake has too many vertices for one tile; raise voxelSize.", "sources");

    for (int i = 0; i < polyMesh->npolys; ++i) {
        const int area = polyMesh->areas[i] == RC_NULL_AREA ? 0 : polyMesh->areas[i] - 1;
        polyMesh->areas[i] = static_cast<unsigned char>(area);
        polyMesh->flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detailMesh->meshes;
    params.detailVerts = detailMesh->verts;
    params.detailVertsCount = detailMesh->nverts;
    params.detailTris = detailMesh->tris;
    params.detailTriCount = detailMesh->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    // Recast puts every walkable top one voxel height above the geometry it came from (a span's top is
    // the cell above the surface); move the mesh down by that step, so that grid-aligned ground (y = 0)
    // comes out exact and other heights at most one step low.
    std::copy(polyMesh->bmin, polyMesh->bmin + 3, params.bmin);
    std::copy(polyMesh->bmax, polyMesh->bmax + 3, params.bmax);
    params.bmin[1] -= config.ch;
    params.bmax[1] -= config.ch;
    for (int i = 0; i < detailMesh->nverts; ++i)
        detailMesh->verts[i * 3 + 1] -= config.ch;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* tile = nullptr;
    int tileSize = 0;
    Check(dtCreateNavMeshData(&params, &tile, &tileSize), "dtCreateNavMeshData");
    std::vector<std::uint8_t> bytes(tile, tile + tileSize);
    dtFree(tile);
    return NavMeshData::FromTileData(std::move(bytes));
}

} // namespace Engine
