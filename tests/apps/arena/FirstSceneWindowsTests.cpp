#include "tests/support/startup/StartupFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/ui/EventSystem.h"
#include "packages/common/Runtime/Lockable/IInputLocker.h"
#include "packages/ui/Runtime/Filter/IUIFilter.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"
#include "packages/ui/Runtime/WindowsSystem/WindowFactory.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FirstScene : public TestSupport::StartupFixture {
protected:
    void TearDown() override {
        StartupFixture::TearDown();
        EXPECT_EQ(log->Count(Engine::LogType::Error) + log->Count(Engine::LogType::Exception), 0);
    }
};

// The first scene binds the window system through its main installer: its manager object with the
// root container, the filter on its own object, the input locker and a window factory over the
// content and the interface camera; an event system sits beside them.
TEST_F(FirstScene, BindsTheWindowSystemWithTheScenesManagerAndHasAnEventSystem) {
    LoadFirstScene();
    runtime->RunFrames(2, 0.05);

    Engine::DI::DiContainer& container = FirstSceneContext()->Container();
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
}

} // namespace
