#pragma once

namespace Engine::DI {

// Called every frame in the update phase, after the behaviours' Update, in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace Engine::DI
