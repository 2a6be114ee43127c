#pragma once

#include "packages/obek/Runtime/Components/ICategoryCueListener.h"
#include "packages/obek/Runtime/Music/IMusicZoneController.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Kelmora::AudioModule::Music {

// Switches the music zones of whatever category it is told: entering enables them (disables with
// `inverseState`), leaving disables them (enables with `inverseState`). Fields "handleEnter",
// "handleExit", "inverseState" (all off by default).
class MusicZoneSwitcher : public Engine::MonoBehaviour,
                          public Components::ICategoryCueListener,
                          public Engine::DI::Injectable<MusicZoneSwitcher> {
public:
    static void Describe(Engine::TypeDescription<MusicZoneSwitcher>& type);

    void Construct(std::shared_ptr<IMusicZoneController> musicZoneController);

    void Enter(const std::shared_ptr<Engine::TextAsset>& categoryId) override;
    void Exit(const std::shared_ptr<Engine::TextAsset>& categoryId) override;

private:
    void Switch(const std::shared_ptr<Engine::TextAsset>& categoryId, bool on);

    std::shared_ptr<IMusicZoneController> musicZoneController;
    bool handleEnter = false;
    bool handleExit = false;
    bool inverseState = false;
};

} // namespace Kelmora::AudioModule::Music

ENGINE_TYPE_NAME(Kelmora::AudioModule::Music::MusicZoneSwitcher, "Kelmora.AudioModule.Music.MusicZoneSwitcher")
