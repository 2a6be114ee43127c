#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A component that can be switched on and off. OnEnable/OnDisable follow enabled and the owner's
// activeInHierarchy together.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
    virtual void EnabledChanged() {}

private:
    bool enabled_ = true;
};

} // namespace Engine
