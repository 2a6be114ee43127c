/*
 * Builds the audio module inside a child container and then re-exports a chosen few of its
 * bindings to the scene's container. Whatever is bound only in the child, such as the scheduler,
 * the pools and SpatialAudio2D, cannot be resolved from the scene directly. Both halves depend on
 * one early check of whether the scene already has a listener.
 */
#include "packages/obek/Runtime/AudioModuleInstaller.h"

#include "packages/obek/Runtime/Ambience/AmbienceController.h"
#include "packages/obek/Runtime/Ambience/AmbienceSourcePool.h"
#include "packages/obek/Runtime/AudioScheduler.h"
#include "packages/obek/Runtime/Components/AudioCueSource.h"
#include "packages/obek/Runtime/Music/AddressableMusicPlayer.h"
#include "packages/obek/Runtime/Music/MusicSourcePool.h"
#include "packages/obek/Runtime/SfxSourcePool.h"
#include "packages/obek/Runtime/Spatial/SpatialAudio2D.h"

#include "engine/assets/TypeDescription.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"

#include <string>

namespace Kelmora::AudioModule {

void AudioModuleInstaller::Describe(Engine::TypeDescription<AudioModuleInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>().Field("audioModuleSettings", &AudioModuleInstaller::audioModuleSettings);
}

void AudioModuleInstaller::InstallBindings() {
    // Checked before anything is bound, so a failed install leaves no half-built child container
    // behind.
    if (!audioModuleSettings)
        throw Engine::InvalidOperationException("The audio module installer on '" + gameObject().name() +
                                                "' has no settings asset.");
    // Read once and kept, because the export further down adds a listener binding to this same
    // container and a later query would then answer true.
    const bool sceneHasListener = Container().HasBinding<Engine::AudioListener>();
    std::shared_ptr<Engine::DI::DiContainer> child = Container().CreateSubContainer();

    if (!sceneHasListener)
        child->Bind<Engine::AudioListener>()
            .FromNewComponentOnNewGameObject()
            .WithGameObjectName("AudioListener")
            .UnderTransform(&transform())
            .AsSingle();
    // A local copy lets the lambda below share ownership of the settings instead of capturing the
    // installer.
    std::shared_ptr<AudioModuleSettings> settings = audioModuleSettings;
    child->Bind<Spatial::SpatialAudio2D>()
        .FromMethod([settings](Engine::DI::DiContainer& container) {
            // Runs when SpatialAudio2D is first built, not during installation. The listener is
            // either the child's own or, when the child binds none, the scene's, found through the
            // parent container.
            auto* listener = container.Resolve<Engine::AudioListener*>();
            return std::make_shared<Spatial::SpatialAudio2D>(&listener->transform(), settings);
        })
        .AsSingle();
    child->BindInterfacesAndSelfTo<AudioScheduler>().AsSingle();
    child->BindInterfacesTo<Ambience::AmbienceController>().AsSingle();
    child->BindInterfacesTo<Music::AddressableMusicPlayer>().AsSingle();
    child->Bind<Components::AudioCueSource>().AsTransient();
    // The scene gets this asset only as IAudioSettings; the concrete type stays inside the child.
    child->BindInterfacesAndSelfTo<AudioModuleSettings>().FromInstance(settings).AsSingle();
    child->BindMemoryPool<Engine::AudioSource, SfxSourcePool>()
        .FromNewComponentOnNewGameObject()
        .UnderTransformGroup(std::string(poolsObekSourcePool));
    child->BindMemoryPool<Engine::AudioSource, Ambience::AmbienceSourcePool>()
        .FromNewComponentOnNewGameObject()
        .UnderTransformGroup(std::string(poolsObekSourcePool));
    child->BindMemoryPool<Engine::AudioSource, Music::MusicSourcePool>()
        .WithMaxSize(Music::MusicSourcePool::maxSize)
        .FromNewComponentOnNewGameObject()
        .UnderTransformGroup(std::string(poolsObekSourcePool));
    child->Bind<Engine::DI::Kernel>().AsCached();

    // Exported only if the child made the listener. Otherwise the scene would hold two listener
    // bindings, and this one would point at a child that has none of its own.
    if (!sceneHasListener)
        Container().Bind<Engine::AudioListener>().FromSubContainerResolve().ByInstance(child).AsCached();
    // Transient here as in the child; a cached export would hand every consumer the same adapter.
    Container().Bind<Components::AudioCueSource>().FromSubContainerResolve().ByInstance(child).AsTransient();
    Container().Bind<Ambience::IAmbienceController>().FromSubContainerResolve().ByInstance(child).AsCached();
    Container().Bind<Music::IMusicPlayer>().FromSubContainerResolve().ByInstance(child).AsCached();
    Container().Bind<Music::IMusicZoneController>().FromSubContainerResolve().ByInstance(child).AsCached();
    // Links the child's kernel to the scene's, since objects with per-frame work, such as the
    // ambience controller, are bound only in the child.
    Container().BindInterfacesTo<Engine::DI::Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();
    Container().Bind<Settings::IAudioSettings>().FromSubContainerResolve().ByInstance(child).AsCached();
}

} // namespace Kelmora::AudioModule
