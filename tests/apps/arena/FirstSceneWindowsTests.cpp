#include "apps/arena/ArenaTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/EventSystem.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/common/Runtime/Lockable/IInputLocker.h"
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"
#include "packages/ui/Runtime/Filter/IUIFilter.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"
#include "packages/ui/Runtime/WindowsSystem/WindowFactory.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The first scene binds the window system through its main installer: its manager object with the
// root container, the filter on its own object, the input locker and a window factory over the
// content and the interface camera; an event system sits beside them.
TEST(FirstScene, BindsTheWindowSystemWithTheScenesManagerAndHasAnEventSystem) {
    auto log = TestSupport::LogCapture::Install();
    {
        Engine::EngineRuntime runtime;
        Engine::RegisterAssetTypes();
        Kelmora::Common::CommonTypes::Register();
        Kelmora::GameCamera::GameCameraTypes::Register();
        Arena::RegisterArenaTypes();
        auto database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
        Engine::ProjectSettings::Load(*database)->ApplyLayerNames();
        Engine::AssetDatabase::SetMain(database);
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
        Engine::DI::Contexts::Attach();
        Engine::SceneManager::LoadSceneNow("Launcher", Engine::LoadSceneMode::Single);
        runtime.RunFrames(2, 0.05);

        Engine::DI::SceneContext* context = Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName("Launcher"));
        ASSERT_NE(context, nullptr);
        Engine::DI::DiContainer& container = context->Container();
        auto* manager = container.Resolve<Kelmora::UI::WindowsSystem::WindowManager*>();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->gameObject().name(), "WindowManager");
        EXPECT_EQ(manager->InstanceRoot(), &manager->transform());
        EXPECT_NE(container.Resolve<std::shared_ptr<Kelmora::UI::WindowsSystem::WindowFactory>>(), nullptr);
        EXPECT_NE(container.Resolve<std::shared_ptr<Kelmora::Common::Lockable::IInputLocker>>(), nullptr);
        auto* filter = container.Resolve<Kelmora::UI::Filter::IUIFilter*>();
        ASSERT_NE(filter, nullptr);
        EXPECT_NE(Engine::GameObject::Find("UI Filter"), nullptr);
        EXPECT_NE(Engine::UI::EventSystem::current(), nullptr);
        EXPECT_FALSE(manager->IsEmpty()) << "a fresh data folder: the start-up run queued the terms window";
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::LayerMask::ResetLayerNames();
    }
    log->Uninstall();
    EXPECT_EQ(log->Count(Engine::LogType::Error) + log->Count(Engine::LogType::Exception), 0);
}
