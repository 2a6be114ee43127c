/*
 * Turns by speed times frame time, so the rate doesn't depend on frame rate: 90 degrees per second
 * over 0.5 s gives 45.
 */
#include "apps/arena/Spinner.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Arena {

void Spinner::Update() {
    transform().Rotate({0.0f, degreesPerSecond * Engine::Time::deltaTime(), 0.0f});
}

void Spinner::Describe(Engine::TypeDescription<Spinner>& type) {
    type.Field("degreesPerSecond", &Spinner::degreesPerSecond);
}

} // namespace Arena
