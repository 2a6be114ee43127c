/*
 * Extends the base audio scene with a music loader and a stage token that a test controls by hand.
 * The scene creates the installer from JSON by type name, so nothing can be passed to it directly;
 * SetUp puts both values into function-local statics and InstallBindings reads them while the
 * scene loads. A test therefore runs SetUp, then LoadMusicScene, then answers the player's loads
 * by key through the loader. The asset makers write JSON into the temporary folder and load it
 * back through the database, so cues and clips take the same path as other assets.
 */
#include "MusicScene.h"

#include "packages/common/Runtime/CancellationTokenIds.h"

#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"

namespace ObekTests {

namespace {

// Binds the test's loader and stage token into the scene.
class MusicTestInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<MusicTestInstaller>& type) {
        type.Base<Engine::DI::MonoInstaller>();
    }
    void InstallBindings() override {
        Container().Bind<Kelmora::AssetLoader::IAssetLoader>().FromInstance(MusicTestBindings::Loader()).AsSingle();
        Container()
            .Bind<Engine::CancellationToken>()
            .WithId(Kelmora::Common::CancellationTokenIds::Stage)
            .FromInstance(MusicTestBindings::StageToken())
            .AsSingle();
    }
};

// The source is taken by value, so the coroutine frame keeps its own while suspended. The loader
// completes the map's entry rather than this one, which relies on both sharing one result.
Engine::Task<std::shared_ptr<Engine::Object>> Await(Engine::CompletionSource<std::shared_ptr<Engine::Object>> source) {
    std::shared_ptr<Engine::Object> loaded = co_await source.Task();
    co_return loaded;
}

} // namespace

} // namespace ObekTests

ENGINE_TYPE_NAME(ObekTests::MusicTestInstaller, "ObekTests.MusicTestInstaller")

namespace ObekTests {

// Holds null outside the span from SetUp to TearDown. The reference lets SetUp replace the loader
// in place.
std::shared_ptr<ManualAssetLoader>& MusicTestBindings::Loader() {
    static std::shared_ptr<ManualAssetLoader> loader;
    return loader;
}

Engine::CancellationToken& MusicTestBindings::StageToken() {
    static Engine::CancellationToken token;
    return token;
}

Engine::Task<std::shared_ptr<Engine::Object>> ManualAssetLoader::LoadErasedAsync(const Engine::Content::AssetType&,
                                                                                 std::string guid,
                                                                                 Engine::CancellationToken) {
    // operator[] creates the entry on first use, so a test may answer a key before or after it is
    // requested. Entries are not removed, and a second load of the same guid meets the same
    // source. The token is ignored: cancelling the stage does not end a pending load here.
    return Await(pending[guid]);
}

void ManualAssetLoader::Complete(const std::string& key, std::shared_ptr<Engine::Object> asset) {
    pending[key].TrySetResult(std::move(asset));
}

void ManualAssetLoader::Fail(const std::string& key, std::exception_ptr failure) {
    pending[key].TrySetException(std::move(failure));
}

void MusicScene::SetUp() {
    // The base must run first: it creates the database and writes the mixer files and a settings
    // file that is replaced below.
    ObekScene::SetUp();
    // The scene JSON names this type, so it has to be registered before LoadMusicScene.
    Engine::TypeRegistry::Register<MusicTestInstaller>();
    MusicTestBindings::Loader() = std::make_shared<ManualAssetLoader>();
    MusicTestBindings::StageToken() = stage.Token();
    // Both tangents are 1 between (0, 0) and (1, 1), which makes the curve a straight line: 0.25
    // in gives 0.25 out. At the default 0.1 s per frame, the duration of 1 spans ten frames.
    assets.Write("Audio/Transitions/Linear.asset.json", R"({"type": "Kelmora.AudioModule.Ambience.CrossfadeTransition",
        "fields": {"shape": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                      {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}, "duration": 1}})");
    // Overwrites the base fixture's settings with the same mixer and baseline plus the two
    // transitions. This has to happen before the scene that refers to the file is loaded.
    assets.Write("Audio/AudioModuleSettings.asset.json", R"({"type": "Kelmora.AudioModule.AudioModuleSettings",
        "fields": {"audioMixerRef": {"path": "Audio/Mixer/Mixer.asset.json"}, "baselineAudioSourceVolume": 0.5,
                   "defaultTrackTransition": "Audio/Transitions/Linear.asset.json",
                   "unloadTransition": "Audio/Transitions/Linear.asset.json"}})");
}

void MusicScene::TearDown() {
    // The statics outlive the fixture, so they are emptied to keep one test's loader and pending
    // entries out of the next.
    MusicTestBindings::Loader().reset();
    MusicTestBindings::StageToken() = {};
    ObekScene::TearDown();
}

void MusicScene::LoadMusicScene(const std::string& extraObjects) {
    // The id has to be 4, because LoadScene lists exactly that id beside the audio module's
    // installer.
    LoadScene(extraObjects, R"({"type": "ObekTests.MusicTestInstaller", "id": 4})");
    InitializeAudio();
    // Drops what loading and initialising logged, so a test sees only lines from its own actions.
    log->lines.clear();
}

std::shared_ptr<Kelmora::AudioModule::Music::AddressableMusicPlayer> MusicScene::Player() {
    return std::dynamic_pointer_cast<Kelmora::AudioModule::Music::AddressableMusicPlayer>(
        Container().Resolve<std::shared_ptr<Kelmora::AudioModule::Music::IMusicPlayer>>());
}

std::shared_ptr<Engine::AudioClip> MusicScene::MakeClip(const std::string& name, float length) {
    const std::string path = "Audio/Clips/" + name + ".asset.json";
    // std::to_string writes six decimals, so 0.5 becomes 0.500000 and finer lengths are rounded.
    assets.Write(path, R"({"type": "Engine.AudioClip", "fields": {"length": )" + std::to_string(length) + "}}");
    return database->Load<Engine::AudioClip>(path);
}

std::shared_ptr<Kelmora::AudioModule::Cue::MusicCue> MusicScene::MakeMusicCue(const std::string& name,
                                                                              const std::vector<std::string>& clips,
                                                                              float volume) {
    std::string list;
    // The separator depends on whether the list is still empty: clips A and B give two quoted
    // paths with one comma between them, and no clips give an empty array.
    for (const std::string& clip : clips)
        list += (list.empty() ? "\"" : ", \"") + std::string("Audio/Clips/") + clip + ".asset.json\"";
    const std::string path = "Audio/Cues/" + name + ".asset.json";
    assets.Write(path, R"({"type": "Kelmora.AudioModule.Cue.MusicCue", "fields": {"audioClips": [)" + list +
                           R"(], "playbackSettings": {"volume": )" + std::to_string(volume) + "}}}");
    return database->Load<Kelmora::AudioModule::Cue::MusicCue>(path);
}

std::shared_ptr<Kelmora::AudioModule::Ambience::CrossfadeTransition> MusicScene::Linear() {
    return database->Load<Kelmora::AudioModule::Ambience::CrossfadeTransition>("Audio/Transitions/Linear.asset.json");
}

void MusicScene::Settle(int max) {
    // One frame runs before the first check, so a transition requested just before the call can
    // begin; otherwise the loop could end at once. With the default max, at most 41 frames or 4.1
    // s pass.
    Run(1);
    for (int frame = 0; frame < max && Player()->TransitionAudioSource() != nullptr; ++frame)
        Run(1);
}

int MusicScene::ActiveSources() const {
    return static_cast<int>(Engine::GameObject::FindObjectsOfType<Engine::AudioSource>().size());
}

} // namespace ObekTests
