/*
 * Turns a few box dimensions into a searchable navigation mesh for the tests. Box, Floor and
 * Obstacle describe the sources, Bake builds mesh data from them, and BakeAndAdd puts that data
 * into the navigation world, where NearestOnMesh can query it. Failures are recorded without
 * stopping the test.
 */
#include "tests/engine/navigation/NavigationTestSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshHit.h"

#include <gtest/gtest.h>


namespace NavigationTests {

using namespace Engine;

NavMeshBuildSource Box(Vector3 center, Vector3 size, int area, Quaternion rotation) {
    NavMeshBuildSource source;
    // The scale stays at one because the box's dimensions travel in the source's size.
    source.transform = Matrix4x4::TRS(center, rotation, Vector3::One());
    source.size = size;
    source.area = area;
    return source;
}

NavMeshBuildSource Floor(float width, float depth, float x, float z) {
    return Box(Vector3(x, -0.5f, z), Vector3(width, 1.0f, depth));
}

// Only x and z of the centre are used. A height of 2 puts the middle at y = 1, so the box spans 0
// to 2.
NavMeshBuildSource Obstacle(Vector3 centerOnGround, Vector3 size) {
    return Box(Vector3(centerOnGround.x, size.y * 0.5f, centerOnGround.z), size, NavMesh::NotWalkableArea);
}

std::shared_ptr<NavMeshData> Bake(const std::vector<NavMeshBuildSource>& sources,
                                  const NavMeshBuildSettings& settings) {
    std::shared_ptr<NavMeshData> data = NavMeshBuilder::BuildNavMeshData(settings, sources);
    EXPECT_NE(data, nullptr) << "the bake gave no navigation mesh";
    return data;
}

NavMeshDataInstance BakeAndAdd(const std::vector<NavMeshBuildSource>& sources,
                               const NavMeshBuildSettings& settings) {
    std::shared_ptr<NavMeshData> data = Bake(sources, settings);
    // AddNavMeshData throws on null, so a failed bake gives an empty handle instead.
    if (!data)
        return NavMeshDataInstance();
    return NavMesh::AddNavMeshData(std::move(data));
}

Vector3 NearestOnMesh(const Vector3& point) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(point, hit, 1000.0f, NavMesh::AllAreas)) << point.ToString();
    return hit.position();
}

} // namespace NavigationTests
