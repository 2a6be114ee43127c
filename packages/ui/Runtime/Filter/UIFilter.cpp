/*
 * Trims the event system's hit list down to allowed objects. Lock() turns the raycaster on and
 * starts the KeepLast loop, and Unlock() turns it off, cancels the loop and empties the temporary
 * list. Both allowed collections hold single objects: descendants are expanded when an add or
 * remove is called, so a child attached afterwards is not covered by its parent's entry.
 */
#include "packages/ui/Runtime/Filter/UIFilter.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace Kelmora::UI::Filter {

namespace {

// The object and then its descendants, depth first.
void Walk(Engine::GameObject& obj, std::vector<Engine::GameObject*>& out) {
    out.push_back(&obj);
    Engine::Transform& transform = obj.transform();
    for (int index = 0; index < transform.childCount(); ++index)
        Walk(transform.GetChild(index)->gameObject(), out);
}

std::vector<Engine::GameObject*> WithDescendants(Engine::GameObject& obj) {
    std::vector<Engine::GameObject*> objects;
    Walk(obj, objects);
    return objects;
}

} // namespace

void UIFilter::Describe(Engine::TypeDescription<UIFilter>& type) {
    type.Field("isActive", &UIFilter::isActive).Field("allowedToClickObjects", &UIFilter::allowedToClickObjects);
}

void UIFilter::Awake() {
    destroyToken = GetCancellationTokenOnDestroy();
    // Linking the source to the destroy token lets destruction end the loop as well as an unlock.
    reloadableCancellationTokenSource = Kelmora::Common::ReloadableCancellationTokenSource(destroyToken);
}

void UIFilter::OnDestroy() {
    reloadableCancellationTokenSource.Cancel();
}

bool UIFilter::Passes(const Engine::GameObject* object) const {
    if (shouldPassInteractiveObjects)
        return true;
    // A hit whose object no longer exists cannot be on a list, so it is dropped unless interactive
    // objects are let through.
    if (object == nullptr)
        return false;
    // The cast only serves to build a Ref for the lookup; the object is not modified.
    const Engine::Ref<Engine::GameObject> ref(const_cast<Engine::GameObject*>(object));
    return std::find(allowedToClickObjects.begin(), allowedToClickObjects.end(), ref) !=
               allowedToClickObjects.end() ||
           persistentAllowedToClickObjects.count(ref) != 0;
}

void UIFilter::Raycast(const Engine::UI::PointerEventData& eventData, std::vector<Engine::UI::RaycastResult>& hits) {
    (void)eventData;
    // Going backwards keeps the indices still to visit valid after an erase. With hits A, B, C and
    // only B refused, index 2 keeps C, index 1 erases B and index 0 still finds A. The test
    // precedes the decrement, so an empty list ends at once.
    for (std::size_t index = hits.size(); index-- > 0;)
        if (!Passes(hits[index].gameObject.Get()))
            hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(index));
}

void UIFilter::AddAllowedObject(Engine::GameObject& obj) {
    // Duplicates are kept, so an object added twice needs two removals before it stops passing.
    for (Engine::GameObject* object : WithDescendants(obj))
        allowedToClickObjects.emplace_back(object);
}

void UIFilter::RemoveAllowedObject(Engine::GameObject& obj) {
    for (Engine::GameObject* object : WithDescendants(obj)) {
        auto found = std::find(allowedToClickObjects.begin(), allowedToClickObjects.end(), object);
        if (found != allowedToClickObjects.end())
            allowedToClickObjects.erase(found);
    }
}

void UIFilter::Persistent::AddAllowedObject(Engine::GameObject& obj) {
    // Unlike the temporary list this is a set: repeated adds collapse into one entry, and a single
    // removal ends the permission.
    for (Engine::GameObject* object : WithDescendants(obj))
        owner.persistentAllowedToClickObjects.emplace(object);
}

void UIFilter::Persistent::RemoveAllowedObject(Engine::GameObject& obj) {
    for (Engine::GameObject* object : WithDescendants(obj))
        owner.persistentAllowedToClickObjects.erase(Engine::Ref<Engine::GameObject>(object));
}

void UIFilter::Lock() {
    isActive = true;
    if (!reloadableCancellationTokenSource.IsValid())
        reloadableCancellationTokenSource.CancelAndReload({destroyToken});
    KeepLast(Engine::Ref<UIFilter>(this), reloadableCancellationTokenSource.Token()).Forget();
}

void UIFilter::Unlock() {
    isActive = false;
    // Cancels the token held by the running loop and prepares one for the next Lock(), still
    // linked to destruction.
    reloadableCancellationTokenSource.CancelAndReload({destroyToken});
    allowedToClickObjects.clear();
}

// Static and given a Ref, because the loop may resume after the component is destroyed; the
// pointer is fetched anew in each round and not kept across the wait.
Engine::Task<void> UIFilter::KeepLast(Engine::Ref<UIFilter> filter, Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        UIFilter* self = filter.Get();
        if (self == nullptr)
            co_return;
        if (self->isActiveAndEnabled()) {
            // Registering again moves the filter to the end: filter, A, B becomes A, B, filter. A
            // disabled component is skipped so that the loop does not register it.
            self->UnregisterRaycaster();
            self->RegisterRaycaster();
        }
        co_await Engine::Yield(Engine::PlayerLoopTiming::PreUpdate, token);
    }
}

} // namespace Kelmora::UI::Filter
