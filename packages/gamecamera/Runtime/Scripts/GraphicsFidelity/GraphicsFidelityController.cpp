/*
 * Moves the application between the low and high graphics modes and keeps the choice across runs.
 * Initialize and SetIsLowFidelityMode both lead to SwitchFidelityMode, which changes the engine's
 * settings, updates isLowFidelityMode and raises the event. That flag is also what OnPause stores,
 * so a new mode reaches the file at the next pause and not at the switch.
 */
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelityController.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Shader.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/Quality.h"

#include <exception>
#include <utility>

namespace Kelmora::GameCamera::GraphicsFidelity {

namespace {

// The label the engine gives its quality settings in these lines.
constexpr const char* QualitySettingsLabel = "QualitySettings";

// Call it after SetQualityLevel: the name is read back from the engine, so an earlier call would
// log the old level.
void LogQualitySwitch(const char* mode) {
    Engine::Debug::Log(std::string("Switched quality settings to ") + mode + ". " + QualitySettingsLabel +
                       " name <b>" + GraphicsFidelityController::CurrentGraphicsQualityName() + "</b>");
}

} // namespace

GraphicsFidelityController::GraphicsFidelityController(
    std::shared_ptr<GraphicsFidelitySettings> fidelitySettings, std::shared_ptr<ModeStorage> graphicsModeStorage,
    Engine::Ref<Common::AppLifecycleDispatcher> appLifecycleDispatcher)
    : fidelitySettings(std::move(fidelitySettings)), appLifecycleDispatcher(std::move(appLifecycleDispatcher)),
      graphicsModeStorage(std::move(graphicsModeStorage)) {
    // The parameter of the same name has been moved from and is null by now, so the test needs
    // this-> to reach the member.
    if (!this->fidelitySettings)
        throw Engine::ArgumentNullException("fidelitySettings");
    if (!this->graphicsModeStorage)
        throw Engine::ArgumentNullException("graphicsModeStorage");
}

std::string GraphicsFidelityController::CurrentGraphicsQualityName() {
    return Engine::QualitySettings::names().at(static_cast<std::size_t>(Engine::QualitySettings::GetQualityLevel()));
}

void GraphicsFidelityController::Initialize() {
    Common::AppLifecycleDispatcher* dispatcher = appLifecycleDispatcher.Get();
    if (dispatcher == nullptr)
        throw Engine::InvalidOperationException(
            "GraphicsFidelityController: the application life-cycle dispatcher is gone.");
    // The handler captures this, so Dispose has to end the subscription before the controller goes
    // away.
    pauseSubscription = dispatcher->OnPause.Subscribe([this](bool isPaused) { OnPause(isPaused); });
    // Calls the switch directly: the flag starts as false, so SetIsLowFidelityMode(false) would
    // take the high mode as already applied and leave the engine's settings untouched.
    SwitchFidelityMode(LoadStoredMode());
}

void GraphicsFidelityController::Dispose() {
    pauseSubscription.Dispose();
}

bool GraphicsFidelityController::LoadStoredMode() {
    try {
        const std::optional<GraphicsFidelityModeData> stored = graphicsModeStorage->LoadData();
        // No stored data gives an empty optional, which reads as high mode.
        return stored && stored->isLowFidelityMode;
    } catch (const std::exception& error) {
        // A damaged file must not keep the game from starting: high mode, and the next pause rewrites it.
        Engine::Debug::LogException(error);
        return false;
    }
}

void GraphicsFidelityController::SetIsLowFidelityMode(bool isLow) {
    if (isLow != isLowFidelityMode)
        SwitchFidelityMode(isLow);
}

// Callers may also use this alone; the rate then holds until the next mode switch sets its own.
void GraphicsFidelityController::SetTargetFramerate(int targetFPS) {
    Engine::Debug::Log(Engine::Format("Application target FPS set to <b>{0}</b>", targetFPS));
    Engine::Application::SetTargetFrameRate(targetFPS);
}

void GraphicsFidelityController::SwitchFidelityMode(bool isLow) {
    Engine::Debug::Log(Engine::Format("SwitchFidelityMode is low <b>{0}</b>", isLow));
    if (isLow) {
        SetTargetFramerate(fidelitySettings->LowTargetFPS());
        Engine::Shader::EnableKeyword(LowQualityKeyword);
        Engine::QualitySettings::SetQualityLevel(static_cast<int>(Quality::Low), true);
        isLowFidelityMode = true;
        LogQualitySwitch("low");
    } else {
        SetTargetFramerate(fidelitySettings->HighTargetFPS());
        Engine::Shader::DisableKeyword(LowQualityKeyword);
        Engine::QualitySettings::SetQualityLevel(static_cast<int>(Quality::High), true);
        isLowFidelityMode = false;
        LogQualitySwitch("high");
    }
    // Raised last, so listeners find the frame rate, keyword, quality level and flag already
    // changed.
    onFidelityChanged.Invoke(isLowFidelityMode);
}

void GraphicsFidelityController::OnPause(bool isPaused) {
    // Resuming passes false and writes nothing.
    if (!isPaused)
        return;
    try {
        graphicsModeStorage->SaveData(GraphicsFidelityModeData(isLowFidelityMode));
    } catch (const std::exception& error) {
        // Logged here so that the pause still reaches the dispatcher's other listeners.
        Engine::Debug::LogException(error);
    }
}

} // namespace Kelmora::GameCamera::GraphicsFidelity
