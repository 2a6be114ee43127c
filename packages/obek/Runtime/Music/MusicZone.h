#pragma once

#include "packages/obek/Runtime/Cue/MusicCue.h"
#include "packages/obek/Runtime/Music/IMusicPlayer.h"
#include "packages/obek/Runtime/Music/IMusicZone.h"
#include "packages/obek/Runtime/Music/IMusicZoneController.h"

#include "packages/common/Runtime/CancellationTokenIds.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <string_view>

namespace Kelmora::AudioModule::Music {

// A trigger volume with music (menu "Kelmora/OBEK/MusicZone"; a trigger collider on its object): an object
// tagged "Player" entering plays the cue when `handleEnter` is set, leaving pops it when `handleExit` is
// set (with the stage token). Fields "cue", "categoryId", "handleEnter", "handleExit",
// "requireExplicitAwake" (all off by default).
//
// The zone is registered with the zone controller from its creation to its destruction, so switching it
// by category can wake it even while it is off; when created it switches itself off if
// `requireExplicitAwake` is set. Switching it off pops its cue when `handleExit` is set.
class MusicZone : public Engine::MonoBehaviour, public IMusicZone, public Engine::DI::Injectable<MusicZone> {
public:
    static constexpr std::string_view collisionEntityTag = "Player";

    using Inject = Engine::DI::Inject<std::shared_ptr<IMusicPlayer>, std::shared_ptr<IMusicZoneController>,
                                      Engine::DI::Id<Engine::CancellationToken, Common::CancellationTokenIds::Stage>>;

    static void Describe(Engine::TypeDescription<MusicZone>& type);

    void Construct(std::shared_ptr<IMusicPlayer> musicPlayer, std::shared_ptr<IMusicZoneController> musicZoneController,
                   Engine::CancellationToken stageToken);

    std::shared_ptr<Engine::TextAsset> CategoryId() const override { return categoryId; }
    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void PopCue();

    std::shared_ptr<IMusicPlayer> musicPlayer;
    std::shared_ptr<IMusicZoneController> musicZoneController;
    Engine::CancellationToken stageToken;
    std::shared_ptr<Cue::MusicCue> cue;
    std::shared_ptr<Engine::TextAsset> categoryId;
    bool handleEnter = false;
    bool handleExit = false;
    bool requireExplicitAwake = false;
    bool registered = false;
};

} // namespace Kelmora::AudioModule::Music

ENGINE_TYPE_NAME(Kelmora::AudioModule::Music::MusicZone, "Kelmora.AudioModule.Music.MusicZone")
