#pragma once

#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

#include <memory>
#include <string_view>

namespace Kelmora::AudioModule {

// The audio module's scene installer (field "audioModuleSettings"). It builds the module in a child
// container of its own: the audio listener (a new "AudioListener" object under the installer unless
// the scene binds one), SpatialAudio2D on the listener's transform, the scheduler, the cue source
// adapter (transient), the ambience controller, the music player (also the music zone controller), the
// settings asset and the sound-effect, ambience and music source pools (objects under
// "Pools/OBEKSourcePool"; at most 2 music sources kept), with the child's kernel. It exports to the
// scene's container the listener (unless bound there already), AudioCueSource (a new adapter per
// injection), IAmbienceController, IMusicPlayer, IMusicZoneController, the child's kernel and
// IAudioSettings. The music player takes the container's IAssetLoader when one is bound.
class AudioModuleInstaller : public Engine::DI::MonoInstaller {
public:
    static constexpr std::string_view poolsObekSourcePool = "Pools/OBEKSourcePool";

    static void Describe(Engine::TypeDescription<AudioModuleInstaller>& type);

    // Throws InvalidOperationException without a settings asset.
    void InstallBindings() override;

    void SetSettings(std::shared_ptr<AudioModuleSettings> settings) { audioModuleSettings = std::move(settings); }

private:
    std::shared_ptr<AudioModuleSettings> audioModuleSettings;
};

} // namespace Kelmora::AudioModule

ENGINE_TYPE_NAME(Kelmora::AudioModule::AudioModuleInstaller, "Kelmora.AudioModule.AudioModuleInstaller")
