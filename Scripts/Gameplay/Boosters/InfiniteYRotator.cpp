/*
 * Accumulates a yaw in currentY and rebuilds the whole rotation each frame from it and the two
 * angles captured in Awake, so no Euler angles are read back from the transform after that.
 */
#include "Scripts/Gameplay/Boosters/InfiniteYRotator.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Game::Gameplay::Boosters {

void InfiniteYRotator::Describe(Engine::TypeDescription<InfiniteYRotator>& type) {
    type.Field("rotationSpeed", &InfiniteYRotator::rotationSpeed);
}

void InfiniteYRotator::Awake() {
    const Engine::Vector3 angles = transform().eulerAngles();
    initialX = angles.x;
    currentY = angles.y;
    initialZ = angles.z;
}

void InfiniteYRotator::Update() {
    // Wrapped so that a long round keeps full angle precision; the rotation is the same.
    currentY = std::fmod(currentY + rotationSpeed * Engine::Time::deltaTime(), 360.0f);
    // std::fmod keeps the sign of its first argument, so a negative speed can leave -30, which
    // becomes 330 here.
    if (currentY < 0.0f)
        currentY += 360.0f;
    transform().SetRotation(Engine::Quaternion::Euler(initialX, currentY, initialZ));
}

} // namespace Game::Gameplay::Boosters
