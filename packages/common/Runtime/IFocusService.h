#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

namespace Kelmora::Common {

// Focus lost, and focus regained with the seconds spent away. Once AllowApplicationReload() has been
// called, a return after a long absence reloads the application instead of reporting it.
class IFocusService {
public:
    virtual ~IFocusService() = default;
    virtual Engine::Event<float>& OnFocusRegained() = 0;
    virtual Engine::Event<>& OnFocusLost() = 0;
    virtual void AllowApplicationReload() = 0;
};

} // namespace Kelmora::Common

ENGINE_TYPE_NAME(Kelmora::Common::IFocusService, "Kelmora.Common.IFocusService")
