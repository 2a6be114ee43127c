/*
 * Stands in for the analytics service and the player settings, and builds gameplay settings with
 * real skin templates on disk. Tests hand these objects to the sender under test, change their
 * public fields to steer it, and then read what was recorded. The service keeps its calls and its
 * events in two separate lists, so a test can check that sending an event starts nothing else.
 */
#pragma once

#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Settings/ISettings.h"
#include "tests/Scripts/Gameplay/TempAssets.h"

#include "packages/analytics/IAnalyticsService.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests {

// Keeps the calls made on the analytics service and the events handed to Send, unstamped.
class RecordingAnalyticsService : public Kelmora::Analytics::IAnalyticsService {
public:
    // The call is recorded before the failure, so a rejected start still shows in the list. The
    // co_return makes this a coroutine, so the exception ends up in the returned task and is not
    // thrown at the caller.
    Engine::Task<void> Initialize(std::string userId, Engine::CancellationToken) override {
        calls.push_back("Initialize " + userId);
        if (failInitialize)
            throw Engine::InvalidOperationException("profile rejected");
        co_return;
    }
    void AllowSendPerformanceInfo(bool isActive) override {
        calls.push_back(std::string("AllowSendPerformanceInfo ") + (isActive ? "true" : "false"));
    }
    // Keeps the event object itself in sending order. As no time is stamped on it, its JSON shows
    // a game_time of 0.
    void Send(std::shared_ptr<Kelmora::Analytics::AnalyticsEvent> eventData) override {
        sent.push_back(std::move(eventData));
    }
    void OnStateCommit() override {}
    void Dispose() override {}

    std::vector<std::string> calls;
    std::vector<std::shared_ptr<Kelmora::Analytics::AnalyticsEvent>> sent;
    bool failInitialize = false;
};

// Settings held in plain fields that a test may set directly. The expected JSON of the sender
// tests relies on the starting values, so changing a default here changes what those tests must
// expect.
class Switches : public Game::Settings::ISettings {
public:
    bool IsSoundActive() const override { return sound; }
    void SetIsSoundActive(bool value) override { sound = value; }
    bool IsMusicActive() const override { return music; }
    void SetIsMusicActive(bool value) override { music = value; }
    bool IsVibrationActive() const override { return vibration; }
    void SetIsVibrationActive(bool value) override { vibration = value; }
    bool IsHighGraphicsFidelity() const override { return highFidelity; }
    void SetIsHighGraphicsFidelity(bool value) override { highFidelity = value; }
    Engine::Task<void> Initialize(Engine::CancellationToken) override { co_return; }

    bool sound = true;
    bool music = false;
    bool vibration = true;
    bool highFidelity = false;
};

// Gameplay settings with one player skin per name, each with a template of that name in `folder`.
inline std::shared_ptr<Game::Gameplay::GameplaySettings> SettingsWithSkins(const GameplayTests::TempAssets& folder,
                                                                          const std::vector<std::string>& names) {
    Game::Gameplay::RegisterGameplayTypes();
    auto database = std::make_shared<Engine::AssetDatabase>(folder.Path());
    // Sized up front so that skin i belongs to names[i]; tests select a skin by that index.
    std::vector<Game::Gameplay::PlayerSkinData> skins(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string path = "Skins/" + names[i] + ".prefab.json";
        // The file must exist before Load reads it. The name "CatSkin" gives
        // "Skins/CatSkin.prefab.json", a template with a single object.
        folder.Write(path, R"({"objects": [{"id": 1, "name": "Model"}]})");
        skins[i].skin = database->Load<Engine::ObjectTemplate>(path);
    }
    auto settings = std::make_shared<Game::Gameplay::GameplaySettings>();
    settings->SetPlayerSkins(std::move(skins));
    return settings;
}

} // namespace AnalyticsTests
