#include "Scripts/UI/RegisterUITypes.h"

#include "Scripts/UI/Billboard.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "Scripts/UI/GoAnnouncer.h"

#include "engine/assets/TypeRegistry.h"

namespace Game::UI {

void RegisterUITypes() {
    Engine::TypeRegistry::Register<Billboard, GoAnnouncer, EndRoundWindow>();
}

} // namespace Game::UI
