#pragma once

#include "engine/core/TypeName.h"

#include <optional>
#include <string>

namespace Game::Scene {

// The engine name of the last content scene the scene loader loaded; no value until the first one has
// loaded. Window analytics are tagged with it.
class CurrentLocationProvider {
public:
    const std::optional<std::string>& CurrentLocationId() const { return currentLocationId; }
    void SetCurrentLocationId(std::string id) { currentLocationId = std::move(id); }

private:
    std::optional<std::string> currentLocationId;
};

} // namespace Game::Scene

ENGINE_TYPE_NAME(Game::Scene::CurrentLocationProvider, "Game.Scene.CurrentLocationProvider")
