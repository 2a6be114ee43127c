#pragma once

// Applies and stores the graphics mode. A mode sets the application's target frame rate, the global
// shader keyword "_LOWQUALITY_ON" and the engine quality level (Quality), then raises OnFidelityChanged.
//
// Initialize subscribes to the pause dispatcher and applies the stored mode (high without a file). A
// stored file that cannot be read is logged and the high mode applied; the next pause writes the file
// again. Every pause writes the current mode; a failed write is logged and the pause goes on to the
// dispatcher's other listeners. Dispose unsubscribes.

#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelityModeData.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelitySettings.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/IGraphicsFidelity.h"

#include <memory>
#include <string>

namespace Kelmora::GameCamera::GraphicsFidelity {

class GraphicsFidelityController final : public IGraphicsFidelity,
                                         public Engine::DI::IInitializable,
                                         public Engine::IDisposable {
public:
    using ModeStorage = Common::Storage::PersistentStorage<GraphicsFidelityModeData>;
    using Interfaces = Engine::DI::Interfaces<IGraphicsFidelity>;
    using Inject = Engine::DI::Inject<std::shared_ptr<GraphicsFidelitySettings>, std::shared_ptr<ModeStorage>,
                                      Engine::Ref<Common::AppLifecycleDispatcher>>;

    static constexpr const char* LowQualityKeyword = "_LOWQUALITY_ON";

    GraphicsFidelityController(std::shared_ptr<GraphicsFidelitySettings> fidelitySettings,
                               std::shared_ptr<ModeStorage> graphicsModeStorage,
                               Engine::Ref<Common::AppLifecycleDispatcher> appLifecycleDispatcher);

    // The name of the engine's current quality level.
    static std::string CurrentGraphicsQualityName();

    Engine::Event<bool>& OnFidelityChanged() override { return onFidelityChanged; }
    bool IsLowFidelityMode() const override { return isLowFidelityMode; }
    void SetIsLowFidelityMode(bool isLow) override;
    void SetTargetFramerate(int targetFPS) override;

    void Initialize() override;
    void Dispose() override;

private:
    bool LoadStoredMode();
    void SwitchFidelityMode(bool isLow);
    void OnPause(bool isPaused);

    bool isLowFidelityMode = false;
    std::shared_ptr<GraphicsFidelitySettings> fidelitySettings;
    Engine::Ref<Common::AppLifecycleDispatcher> appLifecycleDispatcher;
    std::shared_ptr<ModeStorage> graphicsModeStorage;
    Engine::Event<bool> onFidelityChanged;
    Engine::EventSubscription pauseSubscription;
};

} // namespace Kelmora::GameCamera::GraphicsFidelity

ENGINE_TYPE_NAME(Kelmora::GameCamera::GraphicsFidelity::GraphicsFidelityController,
                 "Kelmora.GameCamera.GraphicsFidelity.GraphicsFidelityController")
