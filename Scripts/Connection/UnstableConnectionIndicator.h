#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Canvas.h"
#include "packages/network-client/Runtime/Connections/IConnectionEvents.h"

#include <memory>

namespace Game::Connection {

// Shows its canvas (field "canvas") while the network layer reports an unstable connection: enabled on
// OnTrackUnstableConnection, disabled on OnConnectionFullyRestored, listened to from Start to OnDestroy.
// Whether the canvas starts enabled is the scene's choice.
class UnstableConnectionIndicator : public Engine::MonoBehaviour,
                                    public Engine::DI::Injectable<UnstableConnectionIndicator> {
public:
    static void Describe(Engine::TypeDescription<UnstableConnectionIndicator>& type);

    void Construct(std::shared_ptr<Kelmora::NetworkClient::Connections::IConnectionEvents> connectionEvents);

    void Start() override;
    void OnDestroy() override;

    void HandleConnectionLost();
    void HandleConnectionRestored();

    void SetCanvas(Engine::UI::Canvas* value) { canvas = value; }

private:
    void SetShown(bool shown);

    Engine::Ref<Engine::UI::Canvas> canvas;
    std::shared_ptr<Kelmora::NetworkClient::Connections::IConnectionEvents> connectionEvents;
    Engine::EventSubscription lost;
    Engine::EventSubscription restored;
};

} // namespace Game::Connection

ENGINE_TYPE_NAME(Game::Connection::UnstableConnectionIndicator, "Game.Connection.UnstableConnectionIndicator")
