/*
 * Switches a canvas on and off from two connection events. Injection must supply the event source
 * before Start, which subscribes; OnDestroy ends both subscriptions.
 */
#include "Scripts/Connection/UnstableConnectionIndicator.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"

namespace Game::Connection {

void UnstableConnectionIndicator::Describe(Engine::TypeDescription<UnstableConnectionIndicator>& type) {
    type.Field("canvas", &UnstableConnectionIndicator::canvas);
}

void UnstableConnectionIndicator::Construct(
    std::shared_ptr<Kelmora::NetworkClient::Connections::IConnectionEvents> newConnectionEvents) {
    connectionEvents = std::move(newConnectionEvents);
}

void UnstableConnectionIndicator::Start() {
    // Without injection the error is logged and both subscriptions keep their default state, so
    // the canvas is never switched from here.
    if (!connectionEvents) {
        Engine::Debug::LogError("UnstableConnectionIndicator on '" + gameObject().name() +
                                "' was not injected (no connection events).");
        return;
    }
    // The callbacks capture a raw this, so they must not outlive the component; disposing of them
    // in OnDestroy guarantees that.
    lost = connectionEvents->OnTrackUnstableConnection().Subscribe([this] { HandleConnectionLost(); });
    restored = connectionEvents->OnConnectionFullyRestored().Subscribe([this] { HandleConnectionRestored(); });
}

void UnstableConnectionIndicator::OnDestroy() {
    lost.Dispose();
    restored.Dispose();
}

void UnstableConnectionIndicator::HandleConnectionLost() {
    SetShown(true);
}

void UnstableConnectionIndicator::HandleConnectionRestored() {
    SetShown(false);
}

void UnstableConnectionIndicator::SetShown(bool shown) {
    // With no canvas assigned the event is ignored.
    if (Engine::UI::Canvas* target = canvas.Get())
        target->SetEnabled(shown);
}

} // namespace Game::Connection
