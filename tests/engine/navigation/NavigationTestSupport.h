#pragma once

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

// Shared by the navigation tests: box geometry, bakes added to the navigation world, a temporary folder
// and a log capture.

#include "engine/core/ILogHandler.h"
#include "engine/core/LogType.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshDataInstance.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class NavMeshData;
}

namespace NavigationTests {

// An axis-aligned box of `size` round `center`.
Engine::NavMeshBuildSource Box(Engine::Vector3 center, Engine::Vector3 size, int area = 0,
                               Engine::Quaternion rotation = Engine::Quaternion::Identity());
// Ground whose top face is at y = 0: `width` along x, `depth` along z, centred on (x, z).
Engine::NavMeshBuildSource Floor(float width, float depth, float x = 0.0f, float z = 0.0f);
// A not-walkable box standing on y = 0.
Engine::NavMeshBuildSource Obstacle(Engine::Vector3 centerOnGround, Engine::Vector3 size);

// Bakes with the default settings; fails the test when the bake gives no mesh.
std::shared_ptr<Engine::NavMeshData> Bake(const std::vector<Engine::NavMeshBuildSource>& sources,
                                          const Engine::NavMeshBuildSettings& settings = {});
// Bakes and adds the mesh to the navigation world.
Engine::NavMeshDataInstance BakeAndAdd(const std::vector<Engine::NavMeshBuildSource>& sources,
                                       const Engine::NavMeshBuildSettings& settings = {});

// The mesh point nearest to `point` within a large distance; fails the test when there is none.
Engine::Vector3 NearestOnMesh(const Engine::Vector3& point);

using TestSupport::LogCapture;
using TestSupport::TempFolder;

} // namespace NavigationTests
