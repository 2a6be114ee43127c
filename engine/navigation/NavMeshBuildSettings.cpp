/*
 * Maps the bake settings to asset fields and checks their ranges. Values loaded from a file are
 * plain members, so Validate must run before a bake derives voxel counts from them.
 */
#include "engine/navigation/NavMeshBuildSettings.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

#include <cmath>
#include <string>

namespace Engine {

namespace {

constexpr float MaxLength = 1000.0f;
constexpr float MaxRegionArea = 100000.0f;

// Throws on the first rule broken, so the order of the calls decides which field is reported.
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
    // The upper bounds keep the voxel counts derived from these (size / voxel) well inside an int.
    Require(std::isfinite(agentRadius) && agentRadius >= 0.0f && agentRadius <= MaxLength, "agentRadius",
            "finite, 0 or more and at most 1000");
    Require(std::isfinite(agentHeight) && agentHeight > 0.0f && agentHeight <= MaxLength, "agentHeight",
            "finite, above 0 and at most 1000");
    // At 90 degrees the cosine limit in the builder would fall to about 0 and vertical walls would
    // count as walkable.
    Require(std::isfinite(agentSlope) && agentSlope >= 0.0f && agentSlope < 90.0f, "agentSlope",
            "in [0, 90) degrees");
    Require(std::isfinite(agentClimb) && agentClimb >= 0.0f && agentClimb <= MaxLength, "agentClimb",
            "finite, 0 or more and at most 1000");
    Require(std::isfinite(voxelSize) && voxelSize >= 0.01f && voxelSize <= MaxLength, "voxelSize",
            "finite, at least 0.01 and at most 1000");
    // At the smallest voxel, 0.01, the largest area becomes 100000 / 0.0001 = 1e9 cells, which
    // still fits an int.
    Require(std::isfinite(minRegionArea) && minRegionArea >= 0.0f && minRegionArea <= MaxRegionArea,
            "minRegionArea", "finite, 0 or more and at most 100000");
    // With the tallest voxel height, 1/32, this leaves ceil(4.8) = 5 cells of head room.
    Require(agentHeight >= 0.15f, "agentHeight", "at least 0.15");
}

} // namespace Engine
