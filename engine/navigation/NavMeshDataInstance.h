#pragma once

#include <cstdint>

namespace Engine {

// Keeps a NavMeshData added to the navigation world (NavMesh::AddNavMeshData). Remove() (or Dispose(),
// or destruction) takes it out again; both are safe to call twice. Move-only.
class NavMeshDataInstance {
public:
    NavMeshDataInstance() = default;
    explicit NavMeshDataInstance(std::uint64_t id) : id_(id) {}
    NavMeshDataInstance(NavMeshDataInstance&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    NavMeshDataInstance& operator=(NavMeshDataInstance&& other) noexcept;
    NavMeshDataInstance(const NavMeshDataInstance&) = delete;
    NavMeshDataInstance& operator=(const NavMeshDataInstance&) = delete;
    ~NavMeshDataInstance() { Remove(); }

    // Whether the data is still in the navigation world (false after Remove or the runtime's end).
    bool valid() const;
    void Remove();
    void Dispose() { Remove(); }

private:
    std::uint64_t id_ = 0;
};

} // namespace Engine
