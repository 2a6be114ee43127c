// Navigation mesh bakes from scene data: the bytes become build settings and boxes. A bake gives a
// mesh, no mesh, or an ArgumentException before Recast sees a grid it cannot take; a mesh that comes
// out passes the tile check and is searched.

#include "fuzz/FuzzSupport.h"

#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshTileCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Engine;

namespace {

// Mostly sizes a scene could hold, sometimes any float at all (huge, tiny, NaN, infinite).
float Value(FuzzedDataProvider& input, float low, float high) {
    if (input.ConsumeIntegralInRange<int>(0, 7) == 0)
        return input.ConsumeFloatingPoint<float>();
    return input.ConsumeFloatingPointInRange<float>(low, high);
}

Vector3 Vector(FuzzedDataProvider& input, float low, float high) {
    const float x = Value(input, low, high);
    const float y = Value(input, low, high);
    return Vector3(x, y, Value(input, low, high));
}

// Bakes that are legal but large take seconds: slow, not wrong, so they are skipped. Absurd ones (far
// beyond the tile limits) still go through, since they must be refused at once.
bool LegalButSlow(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources) {
    Bounds all;
    bool first = true;
    for (const NavMeshBuildSource& source : sources) {
        const Vector3 center = source.transform.MultiplyPoint3x4(Vector3::Zero());
        const float reach = source.size.Magnitude();
        const Bounds box(center, Vector3(reach, reach, reach));
        if (first)
            all = box;
        else
            all.Encapsulate(box);
        first = false;
    }
    if (!(settings.voxelSize > 0))
        return false;
    const double columns = static_cast<double>(all.Size().x) / settings.voxelSize;
    const double rows = static_cast<double>(all.Size().z) / settings.voxelSize;
    const double cells = columns * rows;
    return std::isfinite(cells) && cells > 250000.0 && cells <= 4096.0 * 4096.0 * 4.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    FuzzedDataProvider input(data, size);
    NavMeshBuildSettings settings;
    settings.agentRadius = Value(input, 0, 3);
    settings.agentHeight = Value(input, 0.1f, 4);
    settings.agentSlope = Value(input, 0, 89);
    settings.agentClimb = Value(input, 0, 2);
    settings.voxelSize = Value(input, 0.05f, 3);
    settings.minRegionArea = Value(input, 0, 20);
    std::vector<NavMeshBuildSource> sources;
    const int count = input.ConsumeIntegralInRange<int>(1, 8);
    for (int i = 0; i < count; ++i) {
        NavMeshBuildSource source;
        const Vector3 center = Vector(input, -60, 60);
        const Vector3 angles = Vector(input, -90, 90);
        source.transform = Matrix4x4::TRS(center, Quaternion::Euler(angles.x, angles.y, angles.z), Vector3::One());
        source.size = Vector(input, 0, 40);
        source.area = input.ConsumeIntegralInRange<int>(-1, 16);
        sources.push_back(source);
    }
    if (LegalButSlow(settings, sources))
        return 0;

    std::shared_ptr<NavMeshData> baked;
    Fuzz::ExpectCleanRefusal([&] { baked = NavMeshBuilder::BuildNavMeshData(settings, sources); });
    if (!baked)
        return 0;
    Fuzz::Expect(!NavMeshTileCheck::Problem(baked->tileData()).has_value(), "a baked tile fails the tile check");
    Fuzz::ExpectCleanRefusal([&] {
        NavMeshDataInstance instance = NavMesh::AddNavMeshData(baked);
        const Bounds bounds = baked->sourceBounds();
        NavMeshHit hit;
        (void)NavMesh::SamplePosition(bounds.center, hit, 100.0f, NavMesh::AllAreas);
        NavMeshPath path;
        (void)NavMesh::CalculatePath(bounds.Min(), bounds.Max(), NavMesh::AllAreas, path);
    });
    return 0;
}
