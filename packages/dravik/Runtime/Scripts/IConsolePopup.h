#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::Dravik {

// Shows a short message over the console for a few seconds.
class IConsolePopup {
public:
    virtual ~IConsolePopup() = default;
    virtual void ShowMessage(const std::string& message) = 0;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::IConsolePopup, "Kelmora.Dravik.IConsolePopup")
