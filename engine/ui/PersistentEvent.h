#pragma once

// Engine::UI::PersistentEvent: an event without arguments that files fill: the persistent calls of the
// file (PersistentCall, run first, in list order) and then the listeners code subscribed. A call whose
// target is gone is skipped; one naming a method its target's type did not register is logged as an
// error and skipped. In asset files: {"calls": [{"target": 12, "method": "Close"}]}.

#include "engine/assets/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/ui/PersistentCall.h"

#include <functional>
#include <vector>

namespace Engine::UI {

class PersistentEvent {
public:
    static void Describe(TypeDescription<PersistentEvent>& type);

    [[nodiscard]] EventSubscription Subscribe(std::function<void()> listener) {
        return listeners.Subscribe(std::move(listener));
    }
    void Invoke() const;

    const std::vector<PersistentCall>& calls() const { return persistentCalls; }
    void AddPersistentCall(PersistentCall call) { persistentCalls.push_back(std::move(call)); }

private:
    std::vector<PersistentCall> persistentCalls;
    Event<> listeners;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::PersistentEvent, "Engine.UI.PersistentEvent")
