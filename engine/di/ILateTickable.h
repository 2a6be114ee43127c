#pragma once

namespace Engine::DI {

// Called every frame in the pre-late-update phase, after the behaviours' LateUpdate, in binding order.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

} // namespace Engine::DI
