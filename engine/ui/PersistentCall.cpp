#include "engine/ui/PersistentCall.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void PersistentCall::Describe(TypeDescription<PersistentCall>& type) {
    type.Field("target", &PersistentCall::target).Field("method", &PersistentCall::method);
}

} // namespace Engine::UI
