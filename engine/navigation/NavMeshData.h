#pragma once

#include "engine/core/Math/Bounds.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// A baked navigation mesh: one Detour tile plus the query object that searches it. Made by
// NavMeshBuilder or read from a file written by Save; made active with NavMesh::AddNavMeshData.
// Holding the data does not make it searchable by NavMesh::SamplePosition; adding it does.
class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Takes the Detour tile bytes as dtCreateNavMeshData made them. Throws ArgumentException when Detour
    // rejects them.
    static std::shared_ptr<NavMeshData> FromTileData(std::vector<std::uint8_t> tileData);

    // File form: a small header ("KNAV", version) and the tile bytes. Load throws FileNotFoundException
    // for a missing file and IOException for one that is not a navigation mesh of this version.
    static std::shared_ptr<NavMeshData> Load(const std::filesystem::path& path);
    void Save(const std::filesystem::path& path) const;

    // World-space bounds of the tile.
    const Bounds& sourceBounds() const { return bounds_; }
    int polygonCount() const;
    const std::vector<std::uint8_t>& tileData() const { return tileData_; }

    // Query side (valid while this object lives).
    const dtNavMesh& navMesh() const { return *navMesh_; }
    dtNavMeshQuery& query() const { return *query_; }

private:
    NavMeshData() = default;

    std::vector<std::uint8_t> tileData_;
    dtNavMesh* navMesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    Bounds bounds_;
};

} // namespace Engine
