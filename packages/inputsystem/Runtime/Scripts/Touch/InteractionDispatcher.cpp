/*
 * Keeps one gesture record per pressed pointer and routes what happens to it to the gesture
 * handlers. OnPressed and OnReleased update the record first and then call Offer, so a handler
 * always sees the newest point. Offer goes straight to activeHandler if there is one, otherwise it
 * asks the handlers in turn through Ask. Initialize must run before any event arrives, and Dispose
 * ends the flow.
 */
#include "packages/inputsystem/Runtime/Scripts/Touch/InteractionDispatcher.h"

#include "engine/core/Debug.h"
#include "packages/inputsystem/Runtime/Scripts/PointerInputManager.h"

#include <algorithm>
#include <exception>

namespace Kelmora::InputSystem::Touch {

InteractionDispatcher::InteractionDispatcher(
    std::shared_ptr<PointerInputManager> inputManager,
    std::vector<std::shared_ptr<Gestures::IGestureHandler>> gestureHandlers,
    Common::AppLifecycleDispatcher* appLifecycleDispatcher)
    : inputManager(std::move(inputManager)), gestureHandlers(std::move(gestureHandlers)),
      appLifecycleDispatcher(appLifecycleDispatcher) {}

void InteractionDispatcher::Initialize() {
    subscriptions.push_back(inputManager->Pressed.Subscribe(
        [this](InputData::PointerInput input, double time) { OnPressed(input, time); }));
    subscriptions.push_back(inputManager->Released.Subscribe(
        [this](InputData::PointerInput input, double time) { OnReleased(input, time); }));
    // Without a lifecycle dispatcher the pause subscription is skipped and only pointer events are
    // handled.
    if (Common::AppLifecycleDispatcher* dispatcher = appLifecycleDispatcher.Get())
        subscriptions.push_back(dispatcher->OnPause.Subscribe([this](bool paused) { OnPause(paused); }));
}

void InteractionDispatcher::Dispose() {
    gestureHandlers.clear();
    subscriptions.clear();
    Reset();
}

// Clearing activeHandler along with the records matters: a leftover owner would receive the next
// press without the other handlers being asked.
void InteractionDispatcher::Reset() {
    activeGestures.clear();
    activeHandler = nullptr;
}

void InteractionDispatcher::OnPause(bool paused) {
    if (paused)
        Reset();
}

// The pointer returned aims into activeGestures, so it is good only until that vector grows,
// shrinks or is cleared.
ActiveGesture* InteractionDispatcher::Find(std::int32_t inputId) {
    for (ActiveGesture& gesture : activeGestures)
        if (gesture.InputId == inputId)
            return &gesture;
    return nullptr;
}

void InteractionDispatcher::OnPressed(const InputData::PointerInput& input, double time) {
    // A press for a pointer already on record counts as movement: two reports for pointer 3 give
    // one Press, then one Drag, and still one record.
    if (ActiveGesture* gesture = Find(input.pointerId)) {
        gesture->SubmitPoint(input.rawPosition, time);
        Offer(Kind::Drag, input.pointerId);
        return;
    }
    activeGestures.emplace_back(input.pointerId, input.rawPosition, time);
    Offer(Kind::Press, input.pointerId);
}

void InteractionDispatcher::OnReleased(const InputData::PointerInput& input, double time) {
    ActiveGesture* gesture = Find(input.pointerId);
    if (gesture == nullptr)
        return;
    // The record stays in the list while handlers are asked, so they can read the final position.
    gesture->SubmitPoint(input.rawPosition, time);
    Offer(Kind::Release, input.pointerId);
    // Erasing by id rather than through the earlier pointer copes with a handler that changed the
    // list, for example by causing a Reset.
    activeGestures.erase(
        std::remove_if(activeGestures.begin(), activeGestures.end(),
                       [&input](const ActiveGesture& g) { return g.InputId == input.pointerId; }),
        activeGestures.end());
    // With pointers 1 and 2 down, releasing 1 keeps the owner; releasing 2 empties the list and
    // frees it.
    if (activeGestures.empty())
        activeHandler = nullptr;
}

void InteractionDispatcher::Offer(Kind kind, std::int32_t inputId) {
    if (activeHandler != nullptr) {
        Ask(*activeHandler, kind, inputId);
        return;
    }
    // A handler may be disposed (the list emptied) while it runs: iterate a copy.
    const auto handlers = gestureHandlers;
    for (const auto& handler : handlers)
        if (handler && Ask(*handler, kind, inputId)) {
            activeHandler = handler.get();
            return;
        }
}

// Since Offer drops the result for an owner, an owner that throws still keeps the interaction.
bool InteractionDispatcher::Ask(Gestures::IGestureHandler& handler, Kind kind, std::int32_t inputId) {
    try {
        switch (kind) {
        case Kind::Press:
            return handler.TryHandlePress(activeGestures, inputId);
        case Kind::Drag:
            return handler.TryHandleDrag(activeGestures, inputId);
        case Kind::Release:
            return handler.TryHandleRelease(activeGestures, inputId);
        }
    } catch (const std::exception& failure) {
        Engine::Debug::LogException(failure);
    }
    return false;
}

} // namespace Kelmora::InputSystem::Touch
