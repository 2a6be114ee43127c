#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/TextLabel.h"

namespace Game::UI::Settings {

// Colours a settings toggle's label by its state. Fields "text", "enabledColor", "disabledColor"; the
// toggle's value event calls "SetState".
class SettingsToggle : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<SettingsToggle>& type);
    // Registers "SetState" for the toggles' value events.
    static void RegisterPersistentMethods();

    // The label becomes `enabledColor` when enabled, else `disabledColor`.
    void SetState(bool isEnabled);

    Engine::UI::TextLabel* Text() const { return text.Get(); }
    const Engine::Color& EnabledColor() const { return enabledColor; }
    const Engine::Color& DisabledColor() const { return disabledColor; }

private:
    Engine::Ref<Engine::UI::TextLabel> text;
    Engine::Color enabledColor = Engine::Color::White();
    Engine::Color disabledColor = Engine::Color::White();
};

} // namespace Game::UI::Settings

ENGINE_TYPE_NAME(Game::UI::Settings::SettingsToggle, "Game.UI.Settings.SettingsToggle")
