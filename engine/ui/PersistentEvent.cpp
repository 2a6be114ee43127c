#include "engine/ui/PersistentEvent.h"

#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Debug.h"
#include "engine/ui/PersistentMethods.h"

namespace Engine::UI {

void PersistentEvent::Describe(TypeDescription<PersistentEvent>& type) {
    type.Field("calls", &PersistentEvent::persistentCalls);
}

void PersistentEvent::Invoke() const {
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& call : calls) {
        Component* target = call.target.Get();
        if (target == nullptr)
            continue;
        if (!PersistentMethods::Invoke(*target, call.method)) {
            const TypeInfo* type = TypeRegistry::FindFor(*target);
            Debug::LogError("No method '" + call.method + "' that a file may call on " +
                                (type != nullptr ? type->FullName() : std::string("this component")) + ".",
                            target);
        }
    }
    listeners.Invoke();
}

} // namespace Engine::UI
