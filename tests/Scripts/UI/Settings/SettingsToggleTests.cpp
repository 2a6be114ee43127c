/*
 * Builds a toggle with a child label from an inline template and checks that the label's colour
 * follows the toggle through its value event. The type and its callable methods are registered
 * first, because the template refers to both by name. No frames are run, so the colour has to
 * change within the call itself.
 */
#include "Scripts/UI/Settings/SettingsToggle.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Json.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Color.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using Game::UI::Settings::SettingsToggle;

// A toggle whose value event colours its label, wired as the settings windows wire theirs.
TEST(SettingsToggle, TheLabelTakesTheColourOfTheToggleState) {
    Engine::EngineRuntime runtime;
    Engine::UI::RegisterUiTypes();
    Engine::TypeRegistry::Register<SettingsToggle>();
    SettingsToggle::RegisterPersistentMethods();
    Engine::SceneManager::CreateScene("Settings");
    // The numbers are ids local to the template: the toggle's event calls SetState on component 3,
    // whose text field points to the label, component 5, declared further down. The toggle starts
    // on, so switching it off first is a real change of value.
    const Engine::ObjectTemplate wired(Engine::Json::parse(R"({"objects": [
        {"id": 1, "name": "Sound",
         "components": [
           {"type": "Engine.UI.Toggle", "id": 2, "fields": {"isOn": true,
            "onValueChanged": {"calls": [{"target": 3, "method": "SetState"}]}}},
           {"type": "Game.UI.Settings.SettingsToggle", "id": 3,
            "fields": {"text": 5, "enabledColor": [0, 1, 0, 1], "disabledColor": [0.5, 0.5, 0.5, 1]}}]},
        {"id": 4, "name": "Label", "parent": 1, "components": [{"type": "Engine.UI.TextLabel", "id": 5}]}]})"),
                                       "Sound.prefab.json");
    Engine::GameObject* object = Engine::Instantiate(wired);
    auto* toggle = object->GetComponent<Engine::UI::Toggle>();
    const auto* label = object->transform().GetChild(0)->gameObject().GetComponent<Engine::UI::TextLabel>();
    toggle->SetIsOn(false);
    EXPECT_EQ(label->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    toggle->SetIsOn(true);
    EXPECT_EQ(label->color(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // The toggle itself is still on here, so the grey shows that SetState goes by its argument and
    // does not read the toggle.
    object->GetComponent<SettingsToggle>()->SetState(false);
    EXPECT_EQ(label->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}
