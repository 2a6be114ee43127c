#pragma once

// Kelmora::InputSystem::Touch::Gestures::LongTapGestureHandler: a press held still. It never claims.
//
// A press (while no long tap runs) takes the first record's id and positions and starts a run that
// resumes once per frame counting scaled game time (Time::deltaTime, so it stands still at time scale
// 0): after minLongtapDuration it raises OnStart, then each frame adds the frame's time and raises
// OnUpdate with LongTapDuration and Progress (duration / longtapDuration) until longtapDuration is
// counted, when it raises OnFinish and ends. A drag of the first record to maxLongTapDistance, or a
// release before the long tap has finished, cancels it: OnCancel with the first record's id and
// positions and zero duration and progress. Disposing cancels a running long tap silently: nothing is
// raised or touched afterwards, even if the handler is then destroyed.

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/tasks/Task.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/TouchInputSettings.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/IGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/LongTapInput.h"

#include <memory>

namespace Kelmora::InputSystem::Touch::Gestures {

class LongTapGestureHandler : public IGestureHandler, public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<IGestureHandler>;
    using Inject = Engine::DI::Inject<Settings::TouchInputSettings>;
    explicit LongTapGestureHandler(Settings::TouchInputSettings settings) : settings(settings) {}
    ~LongTapGestureHandler() override;

    Engine::Event<LongTapInput> OnStart;
    Engine::Event<LongTapInput> OnUpdate;
    Engine::Event<LongTapInput> OnFinish;
    Engine::Event<LongTapInput> OnCancel;

    bool TryHandlePress(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    bool TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    bool TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    void Dispose() override;

    bool IsRunning() const { return handleTask; }

private:
    Engine::Task<void> Run(Engine::CancellationToken token);
    void Cancel(const ActiveGesture& first);
    void StopRun();

    Settings::TouchInputSettings settings;
    LongTapInput pressGesture;
    std::unique_ptr<Engine::CancellationTokenSource> cancellation;
    // A long tap is running.
    bool handleTask = false;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

ENGINE_TYPE_NAME(Kelmora::InputSystem::Touch::Gestures::LongTapGestureHandler,
                 "Kelmora.InputSystem.Touch.Gestures.LongTapGestureHandler")
