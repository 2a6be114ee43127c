#pragma once

// Kelmora::UI::Filter::UIFilter: the last-say raycaster of the interface. While locked it is active and
// removes from the event system's hit list every hit that is not on an allowed object (the allowed list,
// emptied at unlock, or the persistent set), unless interactive objects are let through. To see every
// other raycaster's hits it keeps itself the last raycaster: while locked it unregisters and registers
// again at once and then at each frame's pre-update.
//
// The persistent side (IPersistentUIFilter) is reached through PersistentFilter(), since its operations
// share their names with the allowed list's.

#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "engine/ui/BaseRaycaster.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"
#include "packages/ui/Runtime/Filter/IPersistentUIFilter.h"
#include "packages/ui/Runtime/Filter/IUIFilter.h"

#include <climits>
#include <unordered_set>
#include <vector>

namespace Kelmora::UI::Filter {

class UIFilter final : public Engine::UI::BaseRaycaster, public IUIFilter {
public:
    UIFilter() = default;

    static void Describe(Engine::TypeDescription<UIFilter>& type);

    Engine::Camera* eventCamera() const override { return nullptr; }
    int sortOrderPriority() const override { return INT_MAX; }
    bool IsActive() const override { return isActive; }
    void Raycast(const Engine::UI::PointerEventData& eventData,
                 std::vector<Engine::UI::RaycastResult>& hits) override;

    void AddAllowedObject(Engine::GameObject& obj) override;
    void RemoveAllowedObject(Engine::GameObject& obj) override;
    void ClearAllowedObjects() override { allowedToClickObjects.clear(); }
    void AllowInteractiveObjects(bool value) override { shouldPassInteractiveObjects = value; }

    void Lock() override;
    void Unlock() override;

    IPersistentUIFilter& PersistentFilter() { return persistent; }
    bool IsLocked() const { return isActive; }

    void Awake() override;
    void OnDestroy() override;

private:
    class Persistent final : public IPersistentUIFilter {
    public:
        explicit Persistent(UIFilter& owner) : owner(owner) {}
        void AddAllowedObject(Engine::GameObject& obj) override;
        void RemoveAllowedObject(Engine::GameObject& obj) override;

    private:
        UIFilter& owner;
    };

    bool Passes(const Engine::GameObject* object) const;
    static Engine::Task<void> KeepLast(Engine::Ref<UIFilter> filter, Engine::CancellationToken token);

    bool isActive = false;
    std::vector<Engine::Ref<Engine::GameObject>> allowedToClickObjects;
    std::unordered_set<Engine::Ref<Engine::GameObject>> persistentAllowedToClickObjects;
    Kelmora::Common::ReloadableCancellationTokenSource reloadableCancellationTokenSource{false};
    Engine::CancellationToken destroyToken;
    bool shouldPassInteractiveObjects = false;
    Persistent persistent{*this};
};

} // namespace Kelmora::UI::Filter

ENGINE_TYPE_NAME(Kelmora::UI::Filter::UIFilter, "Kelmora.UI.Filter.UIFilter")
