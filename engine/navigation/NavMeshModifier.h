#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

namespace Engine {

// Changes how a NavMeshSurface bakes the colliders of this object and its children: leaves them out
// (`ignoreFromBuild`) or gives them another area (`overrideArea` with `area`; NavMesh::NotWalkableArea
// turns them into obstacles). The modifier nearest up the hierarchy wins.
class NavMeshModifier : public MonoBehaviour {
public:
    static void Describe(TypeDescription<NavMeshModifier>& type);

    bool ignoreFromBuild() const { return ignoreFromBuild_; }
    void SetIgnoreFromBuild(bool value) { ignoreFromBuild_ = value; }
    bool overrideArea() const { return overrideArea_; }
    void SetOverrideArea(bool value) { overrideArea_ = value; }
    int area() const { return area_; }
    void SetArea(int value) { area_ = value; }

private:
    bool ignoreFromBuild_ = false;
    bool overrideArea_ = false;
    int area_ = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::NavMeshModifier, "Engine.NavMeshModifier")
