#pragma once

// Kelmora::Dravik::HudFrame: the console's heads-up frame; its button "open-console" opens the console.

#include "engine/assets/Fwd.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "packages/dravik/Runtime/Scripts/ConsoleFrame.h"
#include "packages/dravik/Runtime/Scripts/IDravik.h"

namespace Kelmora::Dravik {

class HudFrame final : public ConsoleFrame, public Engine::DI::Injectable<HudFrame> {
public:
    static void Describe(Engine::TypeDescription<HudFrame>& type);

    // The console lives in the frame's scene and outlives the frame's enabled time.
    void Construct(IDravik* console);

protected:
    void Initialize() override;
    void Dispose() override;

private:
    IDravik* console = nullptr;
    Engine::EventSubscription openButton;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::HudFrame, "Kelmora.Dravik.HudFrame")
