#pragma once

namespace Engine::DI {

// Called every fixed step, after the behaviours' FixedUpdate, in binding order.
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

} // namespace Engine::DI
