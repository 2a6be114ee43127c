#pragma once

#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "Scripts/Settings/ISettings.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"
#include "tests/Scripts/Loading/SceneLoaderScenario.h"

#include "packages/backend/Runtime/User/IUserIdProvider.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"
#include "packages/gamecamera/Runtime/Scripts/IUiCamera.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/di/DiContainer.h"
#include "engine/input/ScriptedInputSource.h"

#include <functional>
#include <memory>
#include <string>

namespace RoundUiTests {

// Keeps the switches in memory and counts the writes.
class MemorySettings final : public Game::Settings::ISettings {
public:
    bool IsSoundActive() const override { return sound; }
    void SetIsSoundActive(bool value) override { sound = value, ++writes; }
    bool IsMusicActive() const override { return music; }
    void SetIsMusicActive(bool value) override { music = value, ++writes; }
    bool IsVibrationActive() const override { return vibration; }
    void SetIsVibrationActive(bool value) override { vibration = value, ++writes; }
    bool IsHighGraphicsFidelity() const override { return false; }
    void SetIsHighGraphicsFidelity(bool) override {}
    Engine::Task<void> Initialize(Engine::CancellationToken) override { co_return; }

    bool sound = true;
    bool music = false;
    bool vibration = true;
    int writes = 0;
};

class FixedUiCamera final : public Kelmora::GameCamera::IUiCamera {
public:
    void Bind(Engine::UI::Canvas&) override {}
    float PixelWidth() const override { return 1080.0f; }
    float PixelHeight() const override { return 1920.0f; }
    Engine::Vector3 Position() const override { return {}; }
    Engine::Vector3 Velocity() const override { return {}; }
    std::int32_t CullingMask() const override { return -1; }
};

class FixedVersionCode final : public Kelmora::Common::VersionCode::IVersionCodeProvider {
public:
    const std::string& VersionCode() const override { return code; }
    std::string code = "editor";
};

class MemoryUserIds final : public Kelmora::Backend::User::IUserIdProvider {
public:
    const std::string& UserId() const override { return id; }
    void SetUserId(std::string value) override { id = std::move(value), updated.Invoke(); }
    Engine::Event<>& OnUserIdUpdated() override { return updated; }

    std::string id;
    Engine::Event<> updated;
};

// The round's windows over the game's templates and window paths (assets/UI/Windows,
// assets/Settings/WindowPathResourceCache.asset.json), a window manager and event system as the first
// scene has them, a scene loader over two small content scenes ("Menu" is the main menu), a recording
// analytics sender, settings in memory, version "0.1.0" with code "editor", a user id provider that
// knows no id until a test sets one, and a bare round (a zone, a player's leader, the round state).
// Frames are 0.05 s; the window animations take 0.25 s of unscaled time.
class RoundWindows : public LoadingTests::SceneLoaderScenario {
protected:
    static constexpr double Frame = 0.05;

    void SetUp() override;
    void TearDown() override;

    void Frames(int count);
    bool RunUntil(const std::function<bool()>& done, int limit = 200);
    // A scripted click on the named interface object, played in the next frame.
    void Click(const std::string& target);
    template <class T>
    T* Find() const {
        return Engine::GameObject::FindObjectOfType<T>(true);
    }
    template <class T>
    static bool Shown(const T* window) {
        return window != nullptr && window->IsWindowActive() && !window->IsBeingClosed();
    }

    std::shared_ptr<Engine::AssetDatabase> gameAssets;
    std::shared_ptr<Engine::DI::DiContainer> container;
    Kelmora::UI::WindowsSystem::WindowManager* manager = nullptr;
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    std::shared_ptr<GameplayTests::RecordingAnalyticEventsSender> analytics =
        std::make_shared<GameplayTests::RecordingAnalyticEventsSender>();
    std::shared_ptr<MemorySettings> switches = std::make_shared<MemorySettings>();
    std::shared_ptr<MemoryUserIds> userIds = std::make_shared<MemoryUserIds>();
    std::shared_ptr<Game::Gameplay::GameplaySettings> gameplaySettings;
    std::shared_ptr<Game::Gameplay::GameStateController> round;
};

} // namespace RoundUiTests
