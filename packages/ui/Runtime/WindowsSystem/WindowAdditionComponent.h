#pragma once

// Kelmora::UI::WindowsSystem::WindowAdditionComponent: keeps extra canvases, particle renderers and
// sorting groups inside a window above the window's own canvas. It records their authored sorting
// orders when created; each time it is enabled (the window re-activates its additions at every show)
// it sets each to the window's stack order plus its authored order. Outside any window it logs a
// warning and changes nothing. In asset files: "canvases", "particles", "sortingGroups" (components in
// the same file, by local id).

#include "engine/assets/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/rendering/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowAddition.h"

#include <unordered_map>
#include <vector>

namespace Kelmora::UI::WindowsSystem {

class BaseWindow;

class WindowAdditionComponent final : public Engine::MonoBehaviour, public IWindowAddition {
public:
    WindowAdditionComponent() = default;

    static void Describe(Engine::TypeDescription<WindowAdditionComponent>& type);

    void Awake() override;
    void OnEnable() override;
    void SetActive(bool isActive) override;

    void AddCanvas(Engine::UI::Canvas* canvas) { canvases.emplace_back(canvas); }

private:
    template <class T>
    void Record(const std::vector<Engine::Ref<T>>& components);
    template <class T>
    void Apply(const std::vector<Engine::Ref<T>>& components, int order);

    std::vector<Engine::Ref<Engine::UI::Canvas>> canvases;
    std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> particles;
    std::vector<Engine::Ref<Engine::SortingGroup>> sortingGroups;
    std::unordered_map<Engine::Ref<Engine::Component>, int> origins;
    Engine::Ref<BaseWindow> window;
    bool searched = false;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowAdditionComponent,
                 "Kelmora.UI.WindowsSystem.WindowAdditionComponent")
