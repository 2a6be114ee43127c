/*
 * Tests, moves and ends a registration in the navigation world, held as an id where 0 means none.
 */
#include "engine/navigation/NavMeshDataInstance.h"

#include "engine/navigation/NavMesh.h"

namespace Engine {

NavMeshDataInstance& NavMeshDataInstance::operator=(NavMeshDataInstance&& other) noexcept {
    if (this != &other) {
        // Overwriting id_ first would lose the only handle to the old registration.
        Remove();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

bool NavMeshDataInstance::valid() const {
    return id_ != 0 && NavMesh::Contains(id_);
}

void NavMeshDataInstance::Remove() {
    if (id_ == 0)
        return;
    NavMesh::Remove(id_);
    id_ = 0;
}

} // namespace Engine
