#pragma once

namespace Engine::DI {

// Called once, in binding order, when the container that binds it has started.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Engine::DI
