/*
 * Builds a small scene of canvases, runs the installed start-up through a kernel and reads back
 * from a recording camera which canvases were bound and in what order. The scene mixes a root
 * canvas, one nested in it, one in overlay mode and one below a plain object.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/KernelRunner.h"
#include "engine/ui/Canvas.h"
#include "packages/ui/Runtime/WindowsSystem/CanvasInitializerInstaller.h"
#include "packages/ui/Runtime/WindowsSystem/SceneCanvasesInitializer.h"
#include "tests/packages/ui/WindowsFixture.h"

#include <gtest/gtest.h>

using Kelmora::UI::WindowsSystem::CanvasInitializerInstaller;

namespace UiTests {
namespace {

Engine::UI::Canvas* AddCanvas(const std::string& name, Engine::GameObject* parent, Engine::UI::RenderMode mode) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    // Without a parent the object stays a root.
    if (parent != nullptr)
        object->transform().SetParent(&parent->transform());
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->SetRenderMode(mode);
    return canvas;
}

TEST(SceneCanvases, OnlyTheOutermostCameraSpaceCanvasesAreBoundAtStartUp) {
    Engine::EngineRuntime runtime;
    Engine::Scene scene = Engine::SceneManager::CreateScene("Canvases");
    using Engine::UI::RenderMode;
    Engine::UI::Canvas* outer = AddCanvas("Outer", nullptr, RenderMode::ScreenSpaceCamera);
    AddCanvas("Nested", &outer->gameObject(), RenderMode::ScreenSpaceCamera);
    AddCanvas("Overlay", nullptr, RenderMode::ScreenSpaceOverlay);
    // Group carries no canvas itself. Deep therefore still counts as outermost, although it is not
    // a root object.
    Engine::GameObject* group = Engine::GameObject::Create("Group");
    Engine::UI::Canvas* deep = AddCanvas("Deep", group, RenderMode::ScreenSpaceCamera);

    auto camera = std::make_shared<RecordingUiCamera>();
    auto container = Engine::DI::DiContainer::Create();
    container->Bind<Kelmora::GameCamera::IUiCamera>().FromInstance(std::shared_ptr<Kelmora::GameCamera::IUiCamera>(camera));
    container->Install<CanvasInitializerInstaller>(scene);
    Engine::DI::KernelRunner kernel(container);
    // The canvases must exist by now, because the binding happens during this run.
    kernel.Run();
    ASSERT_EQ(camera->bound.size(), 2u);
    // Outer comes before Deep, as its root was created before Group. Comparing positions checks
    // the order as well as the choice.
    EXPECT_EQ(camera->bound[0].Get(), outer);
    EXPECT_EQ(camera->bound[1].Get(), deep);
    kernel.Dispose();
}

} // namespace
} // namespace UiTests
