#pragma once

#include "engine/assets/Fwd.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace Kelmora::AudioModule::Settings {

// A reference to a mixer asset by GUID or by path (fields "guid", "path"; the GUID wins when both are
// set), loaded on request through the main asset database:
//
//   std::shared_ptr<Engine::AudioMixer> mixer = co_await reference.LoadAssetAsync(token);
//   reference.ReleaseAsset();
//
// A load completes in a later frame's update, never at once, as a content load would; a cancelled token
// ends it with OperationCanceledException and nothing loaded. The reference holds the loaded mixer until
// ReleaseAsset.
class AudioMixerReference {
public:
    static void Describe(Engine::TypeDescription<AudioMixerReference>& type);

    const std::string& Guid() const { return guid; }
    const std::string& Path() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }

    // Fails with FileNotFoundException or JsonException (from the asset database) when the asset is
    // missing, malformed or not a mixer.
    Engine::Task<std::shared_ptr<Engine::AudioMixer>> LoadAssetAsync(Engine::CancellationToken token);
    const std::shared_ptr<Engine::AudioMixer>& Asset() const { return asset; }
    void ReleaseAsset() { asset.reset(); }

private:
    std::shared_ptr<Engine::AudioMixer> Resolve() const;

    std::string guid;
    std::string path;
    std::shared_ptr<Engine::AudioMixer> asset;
};

} // namespace Kelmora::AudioModule::Settings

ENGINE_TYPE_NAME(Kelmora::AudioModule::Settings::AudioMixerReference,
                 "Kelmora.AudioModule.Settings.AudioMixerReference")
