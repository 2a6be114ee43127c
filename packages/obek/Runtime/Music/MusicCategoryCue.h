#pragma once

#include "packages/obek/Runtime/Components/ICategoryCueListener.h"
#include "packages/obek/Runtime/Cue/MusicCue.h"
#include "packages/obek/Runtime/Music/IMusicPlayer.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Kelmora::AudioModule::Music {

// Music for an animator category (menu "Kelmora/OBEK/MusicCategoryCue"): entering a category of the same
// name as `categoryId` plays the cue, leaving it pops the cue. Fields "categoryId", "cue", "handleEnter"
// and "handleExit" (both on by default).
class MusicCategoryCue : public Engine::MonoBehaviour,
                         public Components::ICategoryCueListener,
                         public Engine::DI::Injectable<MusicCategoryCue> {
public:
    static void Describe(Engine::TypeDescription<MusicCategoryCue>& type);

    void Construct(std::shared_ptr<IMusicPlayer> musicPlayer);

    void Enter(const std::shared_ptr<Engine::TextAsset>& category) override;
    void Exit(const std::shared_ptr<Engine::TextAsset>& category) override;

private:
    bool Matches(const std::shared_ptr<Engine::TextAsset>& category) const;

    std::shared_ptr<IMusicPlayer> musicPlayer;
    std::shared_ptr<Engine::TextAsset> categoryId;
    std::shared_ptr<Cue::MusicCue> cue;
    bool handleEnter = true;
    bool handleExit = true;
};

} // namespace Kelmora::AudioModule::Music

ENGINE_TYPE_NAME(Kelmora::AudioModule::Music::MusicCategoryCue, "Kelmora.AudioModule.Music.MusicCategoryCue")
