/*
 * Shifts the sorting orders of listed components by the order of the window around them. Awake
 * stores the authored orders in a map keyed by component, and OnEnable reads them back, so Awake
 * has to run before the first shift.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowAdditionComponent.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"

namespace Kelmora::UI::WindowsSystem {

void WindowAdditionComponent::Describe(Engine::TypeDescription<WindowAdditionComponent>& type) {
    type.Field("canvases", &WindowAdditionComponent::canvases)
        .Field("particles", &WindowAdditionComponent::particles)
        .Field("sortingGroups", &WindowAdditionComponent::sortingGroups);
}

template <class T>
void WindowAdditionComponent::Record(const std::vector<Engine::Ref<T>>& components) {
    for (const Engine::Ref<T>& component : components)
        if (T* found = component.Get())
            origins[Engine::Ref<Engine::Component>(found)] = found->sortingOrder();
}

template <class T>
void WindowAdditionComponent::Apply(const std::vector<Engine::Ref<T>>& components, int order) {
    // Computes from the stored order, not the current one, so repeated shows do not add up:
    // authored 3 gives 23 in a window at 20, and 33 when it returns at 30.
    for (const Engine::Ref<T>& component : components)
        if (T* found = component.Get())
            found->SetSortingOrder(order + origins[Engine::Ref<Engine::Component>(found)]);
}

void WindowAdditionComponent::Awake() {
    origins.clear();
    Record(particles);
    Record(canvases);
    Record(sortingGroups);
}

void WindowAdditionComponent::OnEnable() {
    // The parent search runs once, and its result is kept even when no window was found.
    if (!searched) {
        searched = true;
        window = GetComponentInParent<BaseWindow>(true);
    }
    BaseWindow* owner = window.Get();
    if (owner == nullptr) {
        Engine::Debug::LogWarning("Для " + gameObject().name() + " не найдено BaseWindow, sorting order не будет обновлен");
        return;
    }
    const int order = owner->SortingOrder();
    Apply(canvases, order);
    Apply(particles, order);
    Apply(sortingGroups, order);
}

void WindowAdditionComponent::SetActive(bool isActive) {
    // Activating the object is also what leads to OnEnable, and so to fresh sorting orders.
    gameObject().SetActive(isActive);
}

} // namespace Kelmora::UI::WindowsSystem
