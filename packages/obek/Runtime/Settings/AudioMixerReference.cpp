/*
 * Turns a stored GUID or path into a mixer through the main asset database. The lookup itself is a
 * plain blocking call in Resolve; LoadAssetAsync puts a one-frame wait before it and keeps the
 * result in the reference.
 */
#include "packages/obek/Runtime/Settings/AudioMixerReference.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"

namespace Kelmora::AudioModule::Settings {

void AudioMixerReference::Describe(Engine::TypeDescription<AudioMixerReference>& type) {
    type.Field("guid", &AudioMixerReference::guid).Field("path", &AudioMixerReference::path);
}

std::shared_ptr<Engine::AudioMixer> AudioMixerReference::Resolve() const {
    const std::shared_ptr<Engine::AssetDatabase>& database = Engine::AssetDatabase::Main();
    if (!database)
        throw Engine::InvalidOperationException("No asset database to load the mixer from.");
    if (!guid.empty())
        return database->LoadByGuid<Engine::AudioMixer>(guid);
    if (path.empty())
        throw Engine::InvalidOperationException("The mixer reference names no asset.");
    return database->Load<Engine::AudioMixer>(path);
}

Engine::Task<std::shared_ptr<Engine::AudioMixer>> AudioMixerReference::LoadAssetAsync(
    Engine::CancellationToken token) {
    // Cancellation can end the load only at this wait, since Resolve takes no token.
    co_await Engine::NextFrame(token);
    std::shared_ptr<Engine::AudioMixer> loaded = Resolve();
    // Assigned after Resolve has returned, so a lookup that throws leaves the previously held
    // mixer in place.
    asset = loaded;
    co_return loaded;
}

} // namespace Kelmora::AudioModule::Settings
