#include "engine/navigation/NavMeshBuildSettings.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

#include <cmath>
#include <string>

namespace Engine {

namespace {

void Require(bool valid, const char* field, const char* rule) {
    if (!valid)
        throw ArgumentException(
            std::string("Navigation mesh build setting '") + field + "' must be " + rule + ".", field);
}

} // namespace

void NavMeshBuildSettings::Describe(TypeDescription<NavMeshBuildSettings>& type) {
    type.Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentSlope", &NavMeshBuildSettings::agentSlope)
        .Field("agentClimb", &NavMeshBuildSettings::agentClimb)
        .Field("voxelSize", &NavMeshBuildSettings::voxelSize)
        .Field("minRegionArea", &NavMeshBuildSettings::minRegionArea);
}

void NavMeshBuildSettings::Validate() const {
    Require(std::isfinite(agentRadius) && agentRadius >= 0.0f, "agentRadius", "finite and 0 or more");
    Require(std::isfinite(agentHeight) && agentHeight > 0.0f, "agentHeight", "finite and above 0");
    Require(std::isfinite(agentSlope) && agentSlope >= 0.0f && agentSlope < 90.0f, "agentSlope",
            "in [0, 90) degrees");
    Require(std::isfinite(agentClimb) && agentClimb >= 0.0f, "agentClimb", "finite and 0 or more");
    Require(std::isfinite(voxelSize) && voxelSize >= 0.01f, "voxelSize", "finite and at least 0.01");
    Require(std::isfinite(minRegionArea) && minRegionArea >= 0.0f, "minRegionArea", "finite and 0 or more");
    Require(agentHeight >= 0.15f, "agentHeight", "at least 0.15");
}

} // namespace Engine
