/*
 * Writes a small set of JSON assets into a temporary folder and loads a scene with the audio
 * module from them. SetUp prepares the type registration, database and files; LoadScene then
 * builds the scene file and loads it; InitializeAudio finally starts the settings and runs frames
 * until they are ready. A derived fixture can replace files between SetUp and LoadScene. Container
 * and Scheduler need the loaded scene, while Settings, Mixer and MakeCue need only the database.
 */
#include "ObekScene.h"

#include "packages/obek/Runtime/RegisterObekTypes.h"

#include "engine/assets/AssetSceneSource.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/tasks/TaskHandle.h"

namespace ObekTests {

namespace {

// The quotes belong to the parent path and not to the template, because a root group needs a bare
// null there. Group("Music", "Master") refers to Audio/Mixer/Master.asset.json. Names are inserted
// unescaped, so they must not contain quotes or backslashes.
std::string Group(const std::string& name, const std::string& parent) {
    const std::string parentField = parent.empty() ? "null" : "\"Audio/Mixer/" + parent + ".asset.json\"";
    return R"({"type": "Engine.AudioMixerGroup", "fields": {"groupName": ")" + name + R"(", "parent": )" +
           parentField + "}}";
}

} // namespace

void ObekScene::SetUp() {
    Engine::DI::Contexts::Attach();
    Kelmora::AudioModule::RegisterObekTypes();
    // The database is opened on the folder before the files exist; they are written below and read
    // when something loads them.
    database = std::make_shared<Engine::AssetDatabase>(assets.Path());
    Engine::AssetDatabase::SetMain(database);
    // Lets SceneManager resolve the name "Audio" to the scene file that LoadScene writes.
    Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    log = TestSupport::LogCapture::Install();

    assets.Write("Audio/Mixer/Master.asset.json", Group("Master", ""));
    assets.Write("Audio/Mixer/Music.asset.json", Group("Music", "Master"));
    assets.Write("Audio/Mixer/SFX.asset.json", Group("SFX", "Master"));
    assets.Write("Audio/Mixer/UI.asset.json", Group("UI", "Master"));
    assets.Write("Audio/Mixer/Mixer.asset.json", R"({"type": "Engine.AudioMixer", "fields": {
        "groups": ["Audio/Mixer/Master.asset.json", "Audio/Mixer/Music.asset.json",
                   "Audio/Mixer/SFX.asset.json", "Audio/Mixer/UI.asset.json"],
        "exposedParameters": [
            {"name": "MusicVolume", "group": "Audio/Mixer/Music.asset.json", "value": -5},
            {"name": "SfxVolume", "group": "Audio/Mixer/SFX.asset.json", "value": 0},
            {"name": "UiVolume", "group": "Audio/Mixer/UI.asset.json", "value": 0}]}})");
    assets.Write("Audio/AudioModuleSettings.asset.json", R"({"type": "Kelmora.AudioModule.AudioModuleSettings",
        "fields": {"audioMixerRef": {"path": "Audio/Mixer/Mixer.asset.json"}, "baselineAudioSourceVolume": 0.5}})");
    assets.Write("Audio/Clips/Half.asset.json", R"({"type": "Engine.AudioClip", "fields": {"length": 0.5}})");
    assets.Write("Audio/Clips/Long.asset.json", R"({"type": "Engine.AudioClip", "fields": {"length": 10}})");
}

void ObekScene::TearDown() {
    log->Uninstall();
    // The main database is global state, so it is cleared to keep later tests from finding this
    // fixture's one.
    Engine::AssetDatabase::SetMain(nullptr);
}

void ObekScene::LoadScene(const std::string& extraObjects, const std::string& extraInstallers) {
    // Installers are listed by component id, the audio module first. Extra installers add only id
    // 4 to the list, so a component with a further id would be in the scene but not named here.
    const std::string installerIds = extraInstallers.empty() ? "[3]" : "[3, 4]";
    // JSON allows no trailing comma, so each separator is added only when the text after it is not
    // empty. The first closing pair ends the components and the context object, the second ends
    // the object list and the file.
    assets.Write("Scenes/Audio.scene.json", R"({"objects": [{"id": 1, "name": "SceneContext",
        "components": [
            {"type": "Engine.DI.SceneContext", "id": 2, "fields": {"monoInstallers": )" + installerIds + R"(}},
            {"type": "Kelmora.AudioModule.AudioModuleInstaller", "id": 3,
             "fields": {"audioModuleSettings": "Audio/AudioModuleSettings.asset.json"}})" +
                                                std::string(extraInstallers.empty() ? "" : ", ") + extraInstallers +
                                                "]}" +
                                                std::string(extraObjects.empty() ? "" : ", ") + extraObjects +
                                                "]}");
    Engine::SceneManager::LoadScene("Audio");
    Run(1, 0.02);
}

void ObekScene::InitializeAudio() {
    // The task is started rather than awaited, since it needs frames to advance and Run supplies
    // them. The handle is kept so that completion can be checked afterwards.
    auto handle = Engine::Start(Settings()->Initialize({}));
    Run(2, 0.02);
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    // Settings() is called afresh here, so this check relies on the database returning the same
    // object for the same path.
    ASSERT_TRUE(Settings()->IsInitialized());
}

Engine::DI::DiContainer& ObekScene::Container() {
    // Looks only at the scene at index 0, so the audio scene must be the first one loaded.
    auto* context = Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneAt(0));
    if (context == nullptr)
        throw std::runtime_error("no scene context");
    return context->Container();
}

std::shared_ptr<Kelmora::AudioModule::AudioModuleSettings> ObekScene::Settings() {
    return database->Load<Kelmora::AudioModule::AudioModuleSettings>("Audio/AudioModuleSettings.asset.json");
}

std::shared_ptr<Kelmora::AudioModule::AudioScheduler> ObekScene::Scheduler() {
    auto source = Container().Resolve<std::shared_ptr<Kelmora::AudioModule::Components::AudioCueSource>>();
    // Gives null when the cue source's scheduler is of another type.
    return std::dynamic_pointer_cast<Kelmora::AudioModule::AudioScheduler>(source->Scheduler());
}

std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue> ObekScene::MakeCue(const std::string& name,
                                                                      const std::string& clip,
                                                                      const std::string& playbackSettings) {
    const std::string path = "Audio/Cues/" + name + ".asset.json";
    // playbackSettings is inserted as raw JSON and must be a complete object; "{}" sets no field.
    // Reusing a cue name overwrites the earlier file.
    assets.Write(path, R"({"type": "Kelmora.AudioModule.Cue.SfxCue", "fields": {"audioClips": ["Audio/Clips/)" + clip +
                           R"(.asset.json"], "playbackSettings": )" + playbackSettings + "}}");
    return database->Load<Kelmora::AudioModule::Cue::SfxCue>(path);
}

std::shared_ptr<Engine::AudioMixer> ObekScene::Mixer() {
    return database->Load<Engine::AudioMixer>("Audio/Mixer/Mixer.asset.json");
}

} // namespace ObekTests
