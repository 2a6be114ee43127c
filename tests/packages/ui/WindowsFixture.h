#pragma once

// A scene with the window system bound the way the first scene binds it: a manager object (root
// container and manager), an event system, the filter and locker, the factory over the asset database
// and an interface camera that records the canvases it binds. The path resolver and the object-template
// factory count their calls. Frames are 0.05 s on the manual clock; the window animations take 0.25 s.

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/EventSystem.h"
#include "packages/asset-loader/IPrefabFactory.h"
#include "packages/common/Runtime/Lockable/IInputLocker.h"
#include "packages/gamecamera/Runtime/Scripts/IUiCamera.h"
#include "packages/ui/Runtime/Filter/UIFilter.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowPathResolver.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"
#include "tests/packages/ui/TestWindows.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UiTests {

class RecordingUiCamera final : public Kelmora::GameCamera::IUiCamera {
public:
    void Bind(Engine::UI::Canvas& canvas) override { bound.emplace_back(&canvas); }
    float PixelWidth() const override { return 1080.0f; }
    float PixelHeight() const override { return 1920.0f; }
    Engine::Vector3 Position() const override { return {}; }
    Engine::Vector3 Velocity() const override { return {}; }
    std::int32_t CullingMask() const override { return -1; }

    std::vector<Engine::Ref<Engine::UI::Canvas>> bound;
};

class CountingResolver final : public Kelmora::UI::WindowsSystem::IWindowPathResolver {
public:
    explicit CountingResolver(std::shared_ptr<IWindowPathResolver> inner) : inner(std::move(inner)) {}
    std::string GetPath(const std::string& key) const override {
        keys.push_back(key);
        return inner->GetPath(key);
    }
    mutable std::vector<std::string> keys;

private:
    std::shared_ptr<IWindowPathResolver> inner;
};

class CountingPrefabFactory final : public Kelmora::AssetLoader::IPrefabFactory {
public:
    explicit CountingPrefabFactory(std::shared_ptr<IPrefabFactory> inner) : inner(std::move(inner)) {}
    Engine::Task<Engine::Component*> CreateErasedAsync(const Engine::Content::AssetType& type, std::string path,
                                                       Engine::Ref<Engine::Transform> parent,
                                                       Engine::CancellationToken token) override {
        paths.push_back(path);
        return inner->CreateErasedAsync(type, std::move(path), std::move(parent), std::move(token));
    }
    std::vector<std::string> paths;

private:
    std::shared_ptr<IPrefabFactory> inner;
};

class Windows : public testing::Test {
protected:
    static constexpr double Frame = 0.05;

    void SetUp() override;
    void TearDown() override;
    // Further bindings a test needs, made before the manager's object is injected.
    virtual void BindMore(Engine::DI::DiContainer& into) { (void)into; }
    // The window path asset the resolver serves from.
    virtual std::shared_ptr<Kelmora::UI::WindowsSystem::IWindowPathResolver> LoadPathAsset();

    void Frames(int count) { runtime.RunFrames(count, Frame); }
    // Runs frames until `done` holds (at most `limit`); false when it never did.
    bool RunUntil(const std::function<bool()>& done, int limit = 100);

    Kelmora::UI::WindowsSystem::WindowContainer& Root() const;
    template <class T>
    Engine::TaskHandle<T*> Open(Kelmora::UI::WindowsSystem::WindowContainer& container) {
        return Engine::Start(container.OpenSubwindow<T>());
    }
    template <class T>
    T* OpenNow(Kelmora::UI::WindowsSystem::WindowContainer& container) {
        auto handle = Open<T>(container);
        EXPECT_TRUE(RunUntil([&] { return handle.IsCompleted(); })) << "the open never ended";
        return handle.IsCompletedSuccessfully() ? handle.Result() : nullptr;
    }
    template <class T>
    void CloseNow(Kelmora::UI::WindowsSystem::WindowContainer& container, bool animated = true) {
        auto handle = Engine::Start(container.CloseSubwindow<T>(animated));
        EXPECT_TRUE(RunUntil([&] { return handle.IsCompleted(); })) << "the close never ended";
        EXPECT_TRUE(handle.IsCompletedSuccessfully());
    }
    // Whether a scripted click on the named object, played in the next frame, reached its button: the
    // window the button closes has started closing.
    bool ClickCloses(const std::string& button, const Kelmora::UI::WindowsSystem::BaseWindow& window);

    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::shared_ptr<RecordingUiCamera> camera = std::make_shared<RecordingUiCamera>();
    std::shared_ptr<CountingResolver> resolver;
    std::shared_ptr<CountingPrefabFactory> prefabs;
    Engine::GameObject* managerObject = nullptr;
    Kelmora::UI::WindowsSystem::WindowManager* manager = nullptr;
    Kelmora::UI::Filter::UIFilter* filter = nullptr;
    std::shared_ptr<Kelmora::Common::Lockable::IInputLocker> locker;
    Engine::UI::EventSystem* eventSystem = nullptr;
    std::shared_ptr<Engine::ScriptedInputSource> input;
    bool expectCleanLog = true;
};

} // namespace UiTests
