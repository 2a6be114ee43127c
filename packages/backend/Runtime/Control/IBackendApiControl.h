#pragma once

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/Settings/LoadingMode.h"

namespace Kelmora::Backend::Control {

// Switches the backend mode at run time, optionally keeping the choice across restarts.
class IBackendApiControl {
public:
    virtual ~IBackendApiControl() = default;

    virtual Settings::LoadingMode BackendMode() const = 0;
    // `write`: store the mode so that later starts use it too.
    virtual void SetBackendMode(Settings::LoadingMode mode, bool write) = 0;
};

} // namespace Kelmora::Backend::Control

ENGINE_TYPE_NAME(Kelmora::Backend::Control::IBackendApiControl, "Kelmora.Backend.Control.IBackendApiControl")
