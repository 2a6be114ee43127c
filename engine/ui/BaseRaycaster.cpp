#include "engine/ui/BaseRaycaster.h"

#include "engine/core/EngineRuntime.h"

#include <algorithm>

namespace Engine::UI {

namespace {

struct RaycasterList {
    std::vector<Ref<BaseRaycaster>> raycasters;
    bool resetRegistered = false;
};

RaycasterList& List() {
    static RaycasterList list;
    if (!list.resetRegistered && EngineRuntime::Current() != nullptr) {
        list.resetRegistered = true;
        EngineRuntime::AtShutdown([] { List() = RaycasterList{}; });
    }
    return list;
}

} // namespace

std::vector<BaseRaycaster*> BaseRaycaster::Raycasters() {
    std::vector<BaseRaycaster*> alive;
    for (const Ref<BaseRaycaster>& raycaster : List().raycasters)
        if (BaseRaycaster* found = raycaster.Get())
            alive.push_back(found);
    return alive;
}

void BaseRaycaster::RegisterRaycaster() {
    std::vector<Ref<BaseRaycaster>>& list = List().raycasters;
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.emplace_back(this);
}

void BaseRaycaster::UnregisterRaycaster() {
    std::vector<Ref<BaseRaycaster>>& list = List().raycasters;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<BaseRaycaster>& entry) { return entry == this || !entry; }),
               list.end());
}

} // namespace Engine::UI
