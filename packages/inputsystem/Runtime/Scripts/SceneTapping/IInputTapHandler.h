#pragma once

#include "engine/core/Math/Vector3.h"

namespace Kelmora::InputSystem::SceneTapping {

// A scene component that takes taps on its object, with the world hit point.
class IInputTapHandler {
public:
    virtual ~IInputTapHandler() = default;
    virtual void OnTap(const Engine::Vector3& tapPoint) = 0;
};

} // namespace Kelmora::InputSystem::SceneTapping
