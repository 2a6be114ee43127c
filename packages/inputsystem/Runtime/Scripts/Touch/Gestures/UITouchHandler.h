#pragma once

// Kelmora::InputSystem::Touch::Gestures::UITouchHandler: first of the gesture handlers; keeps touches
// that begin over the interface away from the others. The over-interface test raycasts the current
// event system at every active touch (the engine's touch tracking, switched on while this handler
// lives); with no active touch it is false. In mouse mode (isUsingMouse, which nothing sets) it tests
// the first record's EndPosition instead.
//   press: blocked = the test, claims when true; drag: claims while blocked;
//   release: when the test holds, raises OnCanvasTap and claims; unblocks either way.

#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/IGestureHandler.h"

#include <vector>

namespace Kelmora::InputSystem::Touch::Gestures {

class UITouchHandler : public IGestureHandler, public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<IGestureHandler>;
    UITouchHandler();
    ~UITouchHandler() override;

    Engine::Event<> OnCanvasTap;

    bool TryHandlePress(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    bool TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    bool TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    void Dispose() override;

private:
    bool IsOverInterface(const std::vector<ActiveGesture>& data);
    bool Hits(Engine::Vector2 position);

    bool isUsingMouse = false;
    Engine::UI::PointerEventData pointerEventData;
    std::vector<Engine::UI::RaycastResult> raycastResults;
    bool isBlocked = false;
    bool tracking = false;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

ENGINE_TYPE_NAME(Kelmora::InputSystem::Touch::Gestures::UITouchHandler,
                 "Kelmora.InputSystem.Touch.Gestures.UITouchHandler")
