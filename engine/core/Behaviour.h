#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A component that can be switched on and off. OnEnable/OnDisable follow enabled and the owner's
// activeInHierarchy together.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // `enabled && gameObject().activeInHierarchy()`, kept on the component itself: the frame loop, the
    // animators and the controllers ask it of thousands of components a frame.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // Frame loop side: the owner took the component (isActiveAndEnabled is false before); and
    // recomputing isActiveAndEnabled after the owner's activeInHierarchy changed.
    void Attached();
    void RefreshActiveAndEnabled();

protected:
    Behaviour() = default;
    virtual void EnabledChanged() {}

private:
    bool enabled_ = true;
    bool attached_ = false;
    bool activeAndEnabled_ = false;
};

} // namespace Engine
