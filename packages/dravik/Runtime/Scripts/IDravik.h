#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::Dravik {

// The debug console: opening shows the main frame and hides the heads-up frame, closing the reverse.
class IDravik {
public:
    virtual ~IDravik() = default;
    virtual void OpenConsole() = 0;
    virtual void CloseConsole() = 0;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::IDravik, "Kelmora.Dravik.IDravik")
