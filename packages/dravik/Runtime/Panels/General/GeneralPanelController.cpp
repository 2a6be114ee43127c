/*
 * Shows application facts once per Enable and keeps the time scale, frame rate and game time
 * current afterwards. Sliders are bound to a property source whose getters and setters go straight
 * to the engine, so no value is stored here. The preset buttons write to the engine as well,
 * bypassing the sliders. Tick only refreshes the clock label.
 */
#include "packages/dravik/Runtime/Panels/General/GeneralPanelController.h"

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/Slider.h"
#include "engine/uidoc/SliderInt.h"
#include "packages/dravik/Runtime/Panels/DurationText.h"
#include "packages/dravik/Runtime/Panels/General/SliderValueLabel.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

namespace Kelmora::Dravik::Panels::General {

using namespace Engine::UIElements;

GeneralPanelController::GeneralPanelController(
    std::shared_ptr<VisualElement> panel, std::shared_ptr<Common::VersionCode::IVersionCodeProvider> versionCodeProvider)
    : panel(std::move(panel)), versionCodeProvider(std::move(versionCodeProvider)),
      source(std::make_shared<PropertySource>(ChangeTracking::None)) {
    // Without change tracking nothing has to announce a new value: the getter asks the engine on
    // each update, which also picks up changes made outside the slider. The setter expects a
    // float, and std::get throws on any other type.
    source->Define(
        "TimeScale", [] { return BindingValue(Engine::Time::timeScale()); },
        [](const BindingValue& value) { Engine::Time::SetTimeScale(std::get<float>(value)); });
    source->Define(
        "TargetFps", [] { return BindingValue(Engine::Application::targetFrameRate()); },
        [](const BindingValue& value) { Engine::Application::SetTargetFrameRate(std::get<int>(value)); });
}

void GeneralPanelController::Enable() {
    ShowFacts();
    // Borrowed from the element tree and kept, so that Tick need not look it up each time.
    timeLabel = &ElementLookup::Require<Label>(*panel, "time-value");
    // Must precede the two Bind calls, which append their click subscriptions through Wire.
    buttons.clear();
    BindTimeScale();
    BindTargetFps();
}

void GeneralPanelController::ShowFacts() {
    ElementLookup::Require<Label>(*panel, "application-name").SetText(Engine::Application::productName());
    ElementLookup::Require<Label>(*panel, "package-name").SetText(Engine::Application::identifier());
    ElementLookup::Require<Label>(*panel, "application-version").SetText(Engine::Application::version());
    // One branch is a temporary, so the conditional yields a string of its own, and the const
    // reference keeps it alive to the end of the function. A null provider thus ends up as an
    // empty code, shown as "editor".
    const std::string& code = versionCodeProvider ? versionCodeProvider->VersionCode() : std::string();
    ElementLookup::Require<Label>(*panel, "build-version").SetText(code.empty() ? EditorBuild : code);
    ElementLookup::Require<Label>(*panel, "engine-version").SetText(Engine::Application::engineVersion());
}

void GeneralPanelController::Wire(const char* button, std::function<void()> action) {
    buttons.push_back(ElementLookup::Require<Button>(*panel, button).clicked().Subscribe(std::move(action)));
}

void GeneralPanelController::BindTimeScale() {
    auto& slider = ElementLookup::Require<Slider>(*panel, "time-scale");
    DataBinding binding;
    binding.dataSource = source;
    binding.dataSourcePath = "TimeScale";
    slider.SetBinding("value", std::move(binding));
    // The handle label follows the slider's value rather than the engine's, with one decimal: 1.25
    // scaled time is shortened, 2 reads "2.0".
    SliderValueLabel::Attach(slider, slider.handle(), std::string(Slider::handleLabelClassName),
                             [](const BindingValue& value) {
                                 return Engine::FormatValue(Engine::FormatArg(std::get<float>(value)), "F1");
                             });
    // Sets the engine only; the slider moves when its binding next reads the source.
    Wire("time-scale-reset", [] { Engine::Time::SetTimeScale(1.0f); });
}

void GeneralPanelController::BindTargetFps() {
    auto& slider = ElementLookup::Require<SliderInt>(*panel, "target-fps");
    DataBinding binding;
    binding.dataSource = source;
    binding.dataSourcePath = "TargetFps";
    slider.SetBinding("value", std::move(binding));
    SliderValueLabel::Attach(slider, slider.handle(), std::string(SliderInt::handleLabelClassName),
                             [](const BindingValue& value) { return std::to_string(std::get<int>(value)); });
    Wire("fps-30", [] { Engine::Application::SetTargetFrameRate(30); });
    Wire("fps-60", [] { Engine::Application::SetTargetFrameRate(60); });
}

void GeneralPanelController::Tick() {
    // Null until Enable has run, so an earlier Tick does nothing. A time of 75.4 s shows as
    // "00:01:15".
    if (timeLabel != nullptr)
        timeLabel->SetText(DurationText::FromSeconds(Engine::Time::time()));
}

} // namespace Kelmora::Dravik::Panels::General
