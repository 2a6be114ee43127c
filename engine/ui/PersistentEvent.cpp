#include "engine/ui/PersistentEvent.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/PersistentMethods.h"

namespace Engine::UI {

void PersistentEvent::Describe(TypeDescription<PersistentEvent>& type) {
    type.Field("calls", &PersistentEvent::persistentCalls);
}

void PersistentEvent::Invoke() const {
    PersistentMethods::InvokeAll(persistentCalls);
    listeners.Invoke();
}

} // namespace Engine::UI
