#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/navigation/NavMeshBox.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshDataInstance.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class NavMeshData;

// The arena's navigation mesh. When enabled (for a scene object: when the scene has been built, before
// any Start) it bakes the mesh, unless it already has one, and adds it to the navigation world
// (NavMesh); when disabled or destroyed it takes it out again.
//
// Geometry, all in world space at bake time:
//   - `walkableBoxes`: boxes in this object's local space whose tops are ground;
//   - `obstacleBoxes`: boxes in this object's local space that cut holes (kept `agentRadius` clear);
//   - with `useColliders`, every enabled, non-trigger BoxCollider on this object and its active
//     children, walkable unless a NavMeshModifier up its hierarchy leaves it out or overrides its area.
// With `bakedData` set (a file written by NavMeshData::Save, relative to the main asset database's root)
// the mesh is read from that file instead; a file that cannot be read is logged as an error and the
// geometry is baked instead.
class NavMeshSurface : public MonoBehaviour {
public:
    static void Describe(TypeDescription<NavMeshSurface>& type);

    // Bakes now from the current geometry and replaces this surface's mesh (in the navigation world
    // too, when enabled). Exceptions from the bake propagate (bad settings or boxes).
    void BuildNavMesh();
    // Takes this surface's mesh out of the navigation world and drops it.
    void RemoveData();
    // The geometry BuildNavMesh would bake now.
    std::vector<NavMeshBuildSource> CollectSources() const;

    const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }
    // Replaces the mesh (null drops it); added to the navigation world while enabled.
    void SetNavMeshData(std::shared_ptr<NavMeshData> data);

    const NavMeshBuildSettings& buildSettings() const { return buildSettings_; }
    void SetBuildSettings(const NavMeshBuildSettings& settings) { buildSettings_ = settings; }
    const std::vector<NavMeshBox>& walkableBoxes() const { return walkableBoxes_; }
    void SetWalkableBoxes(std::vector<NavMeshBox> boxes) { walkableBoxes_ = std::move(boxes); }
    const std::vector<NavMeshBox>& obstacleBoxes() const { return obstacleBoxes_; }
    void SetObstacleBoxes(std::vector<NavMeshBox> boxes) { obstacleBoxes_ = std::move(boxes); }
    bool useColliders() const { return useColliders_; }
    void SetUseColliders(bool value) { useColliders_ = value; }
    const std::string& bakedData() const { return bakedData_; }
    void SetBakedData(std::string path) { bakedData_ = std::move(path); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadOrBake();
    void AddData();

    NavMeshBuildSettings buildSettings_;
    std::vector<NavMeshBox> walkableBoxes_;
    std::vector<NavMeshBox> obstacleBoxes_;
    bool useColliders_ = true;
    std::string bakedData_;

    std::shared_ptr<NavMeshData> data_;
    NavMeshDataInstance instance_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::NavMeshSurface, "Engine.NavMeshSurface")
