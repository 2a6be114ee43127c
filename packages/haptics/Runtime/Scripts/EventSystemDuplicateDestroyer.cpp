#include "packages/haptics/Runtime/Scripts/EventSystemDuplicateDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Kelmora::Haptics {

void EventSystemDuplicateDestroyer::Awake() {
    // Counted over the active objects rather than the enabled list: this object's own event system may
    // not have had its OnEnable yet.
    const std::vector<Engine::UI::EventSystem*> systems = Engine::GameObject::FindObjectsOfType<Engine::UI::EventSystem>();
    const auto active = std::count_if(systems.begin(), systems.end(),
                                      [](const Engine::UI::EventSystem* system) { return system->enabled(); });
    if (active > 1)
        Engine::Object::Destroy(&gameObject());
}

} // namespace Kelmora::Haptics
