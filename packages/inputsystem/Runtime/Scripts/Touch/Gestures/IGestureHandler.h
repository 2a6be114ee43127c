#pragma once

#include "engine/core/TypeName.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/ActiveGesture.h"

#include <cstdint>
#include <vector>

namespace Kelmora::InputSystem::Touch::Gestures {

// A gesture recogniser behind the interaction dispatcher. `data` is the dispatcher's list of active
// gestures (in press order), `inputId` the pointer of the event. True claims the interaction until
// every pointer is up.
class IGestureHandler {
public:
    virtual ~IGestureHandler() = default;
    virtual bool TryHandlePress(const std::vector<ActiveGesture>& data, std::int32_t inputId) = 0;
    virtual bool TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t inputId) = 0;
    virtual bool TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t inputId) = 0;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

ENGINE_TYPE_NAME(Kelmora::InputSystem::Touch::Gestures::IGestureHandler,
                 "Kelmora.InputSystem.Touch.Gestures.IGestureHandler")
