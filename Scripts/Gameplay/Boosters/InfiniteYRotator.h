#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

namespace Game::Gameplay::Boosters {

// Spins its object about the world Y axis at rotationSpeed degrees per second of game time, keeping the
// X and Z angles it had when it awoke. Field "rotationSpeed" (default 90).
class InfiniteYRotator : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<InfiniteYRotator>& type);

    float RotationSpeed() const { return rotationSpeed; }
    void SetRotationSpeed(float value) { rotationSpeed = value; }
    float InitialX() const { return initialX; }
    float InitialZ() const { return initialZ; }
    // Degrees, kept in [0, 360).
    float CurrentY() const { return currentY; }

    void Awake() override;
    void Update() override;

private:
    float rotationSpeed = 90.0f;
    float initialX = 0.0f;
    float initialZ = 0.0f;
    float currentY = 0.0f;
};

} // namespace Game::Gameplay::Boosters

ENGINE_TYPE_NAME(Game::Gameplay::Boosters::InfiniteYRotator, "Game.Gameplay.Boosters.InfiniteYRotator")
