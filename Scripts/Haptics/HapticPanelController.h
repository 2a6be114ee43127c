#pragma once

// Game::Haptics::HapticPanelController: the console's haptics panel. "haptic-debugger" loads the haptics
// library's debugger and closes the console; the toggle "haptic-enabled" follows the library's global
// switch both ways, refreshed when its source is marked changed.

#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/uidoc/DataSource.h"
#include "engine/uidoc/VisualElement.h"
#include "packages/dravik/Runtime/Scripts/IDravik.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <memory>

namespace Game::Haptics {

class HapticPanelController final : public Kelmora::Dravik::IPanelController {
public:
    // The library's switch as a data source: property "IsHapticEnabled" (bool); a write through the
    // source marks it changed.
    class HapticSource final : public Engine::UIElements::DataSource {
    public:
        static bool IsHapticEnabled();
        void SetIsHapticEnabled(bool enabled);
        std::optional<Engine::UIElements::BindingValue> GetProperty(std::string_view path) const override;
        bool SetProperty(std::string_view path, const Engine::UIElements::BindingValue& value) override;
    };

    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>, Kelmora::Dravik::IDravik*>;

    // The console is a component of the panel's scene, whose context disposes the panel first.
    HapticPanelController(std::shared_ptr<Engine::UIElements::VisualElement> view, Kelmora::Dravik::IDravik* console);

    void Enable() override;

    const std::shared_ptr<HapticSource>& Source() const { return source; }

private:
    std::shared_ptr<Engine::UIElements::VisualElement> view;
    Kelmora::Dravik::IDravik* console;
    std::shared_ptr<HapticSource> source = std::make_shared<HapticSource>();
    Engine::EventSubscription debuggerButton;
};

} // namespace Game::Haptics

ENGINE_TYPE_NAME(Game::Haptics::HapticPanelController, "Game.Haptics.HapticPanelController")
