#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::Dravik {

// A panel of the console. Enable wires the panel's view; Disable undoes what needs undoing; Tick runs
// every frame while the console is open.
class IPanelController {
public:
    virtual ~IPanelController() = default;
    virtual void Enable() = 0;
    virtual void Disable() {}
    virtual void Tick() {}
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::IPanelController, "Kelmora.Dravik.IPanelController")
