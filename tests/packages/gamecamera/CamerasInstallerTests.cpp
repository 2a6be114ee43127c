/*
 * Loads a small camera scene through the asset database and checks what the camera installer puts
 * into the scene's container. The fixture writes the scene and the fidelity settings to a
 * temporary folder, and Load brings the scene up, runs one frame and hands out the container. The
 * tests then follow the fidelity mode to the engine's settings and culling masks, and the camera
 * interfaces to the objects behind them. The last test calls the installer directly, without its
 * scene, to see which missing part it reports.
 */
#include "packages/gamecamera/Runtime/Scripts/CamerasInstaller.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Canvas.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/common/Runtime/Storage/LengthPrefixedFile.h"
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/IGraphicsFidelity.h"
#include "packages/gamecamera/Runtime/Scripts/ICameraRectTransformUtility.h"
#include "packages/gamecamera/Runtime/Scripts/ICameraUtility.h"
#include "packages/gamecamera/Runtime/Scripts/IUiCamera.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCamera.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCameraController.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCameraEvents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Kelmora::GameCamera;
using Kelmora::Common::AppLifecycleDispatcher;

namespace {

// Layer index, not a mask: the matching bit in a culling mask is 1 << 12, or 4096.
constexpr int HighFidelityLayer = 12;

// A first scene as the game sets it up: the world camera with its brain, a virtual camera, the
// interface camera and the camera installer in the scene context; the pause dispatcher comes from the
// project context.
class CamerasScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Types, the layer name and the project installer are set up before a scene loads, because
        // the files refer to types and to the layer by name and the scene's container needs the
        // dispatcher.
        GameCameraTypes::Register();
        Engine::LayerMask::SetLayerName(HighFidelityLayer, "HighFidelity");
        Engine::DI::Contexts::Attach();
        Engine::DI::ProjectContext::AddInstaller([](Engine::DI::DiContainer& project) {
            project.Bind<AppLifecycleDispatcher>().FromNewComponentOnNewGameObject().AsSingle();
        });
        assets.Write("Settings/GraphicsFidelitySettings.asset.json",
                     R"({"type": "Kelmora.GameCamera.GraphicsFidelity.GraphicsFidelitySettings",
                         "fields": {"highFidelityLayers": ["HighFidelity"]}})");
        // The numbers in the fields are ids within this file: the context's installer list points
        // to component 2, and the installer's cameras to components 11 and 21. Changing an id
        // means changing the fields that refer to it.
        assets.Write("Scenes/Cameras.scene.json", R"({"objects": [
            {"id": 1, "name": "SceneContext", "components": [
                {"type": "Engine.DI.SceneContext", "fields": {"monoInstallers": [2]}},
                {"type": "Kelmora.GameCamera.CamerasInstaller", "id": 2,
                 "fields": {"worldCamera": 11, "uiCamera": 21,
                            "fidelitySettings": "Settings/GraphicsFidelitySettings.asset.json"}}]},
            {"id": 10, "name": "Main Camera", "tag": "MainCamera", "components": [
                {"type": "Engine.Camera", "id": 11}, {"type": "Engine.CameraBrain"},
                {"type": "Engine.CameraRenderData"}]},
            {"id": 12, "name": "Virtual Camera", "transform": {"position": [0, 10, -10]},
             "components": [{"type": "Engine.VirtualCamera", "fields": {"lens": {"fieldOfView": 40}}}]},
            {"id": 20, "name": "UI Camera", "components": [{"type": "Engine.Camera", "id": 21}]},
            {"id": 30, "name": "Canvas", "components": [{"type": "Engine.UI.Canvas"}]}]})");
        // One database serves both as the main one and as the scene source, so the scene and the
        // settings it names come from the same folder.
        database = std::make_shared<Engine::AssetDatabase>(assets.Path());
        Engine::AssetDatabase::SetMain(database);
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    }
    // The main database, the layer names and the log capture are global, so they are put back here
    // and do not leak into the next test.
    void TearDown() override {
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::LayerMask::ResetLayerNames();
        log->Uninstall();
    }

    // The frame after loading lets the scene's objects start before a test looks at them. A
    // missing context becomes an exception, as the reference returned here cannot be null. The
    // container belongs to the scene's context.
    Engine::DI::DiContainer& Load() {
        Engine::SceneManager::LoadScene("Cameras");
        runtime.RunFrames(1, 0.1);
        auto* context = Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName("Cameras"));
        if (context == nullptr)
            throw Engine::InvalidOperationException("the scene has no context");
        return context->Container();
    }
    static Engine::Camera* CameraNamed(const char* name) {
        return Engine::GameObject::Find(name)->GetComponent<Engine::Camera>();
    }

    Engine::EngineRuntime runtime;
    // Installed while the fixture is constructed, so it also catches what is logged during SetUp.
    std::shared_ptr<TestSupport::LogCapture> log = TestSupport::LogCapture::Install();
    TestSupport::TempFolder assets;
    std::shared_ptr<Engine::AssetDatabase> database;
};

} // namespace

TEST_F(CamerasScene, AStoredLowModeStartsLowAndHidesTheHighFidelityLayersFromTheWorldCameraOnly) {
    // Written before the scene loads, since the stored mode has to be there when the installer's
    // services start. It goes to the runtime's persistent folder, not to the asset folder.
    Kelmora::Common::Storage::LengthPrefixedFile::Write(
        runtime.PersistentDataPath() / "data_GraphicsFidelityModeData.dat", R"({"isLowFidelityMode":true})");
    Engine::DI::DiContainer& container = Load();

    // Low mode shows in three engine settings at once: a target of 30 frames, the shader keyword
    // and quality level 0.
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    EXPECT_TRUE(Engine::Shader::IsKeywordEnabled("_LOWQUALITY_ON"));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Switched quality settings to low. QualitySettings name <b>Low</b>"));
    const std::int32_t layer = 1 << HighFidelityLayer;
    // Only the high fidelity bit is tested on the world camera. The interface camera must keep -1,
    // which has every bit set.
    EXPECT_EQ(CameraNamed("Main Camera")->cullingMask() & layer, 0);
    EXPECT_EQ(CameraNamed("UI Camera")->cullingMask(), -1);

    auto fidelity = container.Resolve<std::shared_ptr<GraphicsFidelity::IGraphicsFidelity>>();
    EXPECT_TRUE(fidelity->IsLowFidelityMode());
    fidelity->SetIsLowFidelityMode(false);
    // Leaving low mode gives the world camera its bit back, so its mask is -1 again without a
    // reload.
    EXPECT_EQ(CameraNamed("Main Camera")->cullingMask(), -1);
    EXPECT_EQ(CameraNamed("UI Camera")->cullingMask(), -1);
}

TEST_F(CamerasScene, TheInstallerExportsOneWorldAdapterAndTheInterfaceCamera) {
    Engine::DI::DiContainer& container = Load();
    auto world = container.Resolve<std::shared_ptr<IWorldCamera>>();
    auto utility = container.Resolve<std::shared_ptr<ICameraUtility>>();
    auto controller = container.Resolve<std::shared_ptr<IWorldCameraController>>();
    auto events = container.Resolve<std::shared_ptr<IWorldCameraEvents>>();
    // Pointers to different interfaces of one object can hold different addresses. Casting to
    // void* gives the address of the whole object, so equality here proves that one adapter stands
    // behind all four interfaces.
    EXPECT_EQ(dynamic_cast<void*>(world.get()), dynamic_cast<void*>(utility.get()));
    EXPECT_EQ(dynamic_cast<void*>(world.get()), dynamic_cast<void*>(controller.get()));
    EXPECT_EQ(dynamic_cast<void*>(world.get()), dynamic_cast<void*>(events.get()));
    // The world and interface cameras are both also bound under their common base.
    EXPECT_EQ(container.Resolve<std::vector<std::shared_ptr<IBaseCamera>>>().size(), 2u);

    // The rig made the virtual camera live in the first frame; the adapter follows it.
    EXPECT_EQ(world->Position(), Engine::Vector3(0, 10, -10));
    // The 40 comes from the virtual camera's lens in the scene file, not from the main camera,
    // which has no field of view there.
    EXPECT_FLOAT_EQ(CameraNamed("Main Camera")->fieldOfView(), 40.0f);
    int updates = 0;
    Engine::EventSubscription updated = events->OnTransformUpdated().Subscribe([&] { ++updates; });
    runtime.RunFrames(2, 0.1);
    // One event per frame: two frames give two updates, although the camera does not move.
    EXPECT_EQ(updates, 2);
    controller->SetFieldOfView(50);
    // The new field of view is read from the camera only after a frame, which gives the rig time
    // to carry it over from the virtual camera.
    runtime.RunFrames(1, 0.1);
    EXPECT_FLOAT_EQ(CameraNamed("Main Camera")->fieldOfView(), 50.0f);

    auto ui = container.Resolve<std::shared_ptr<IUiCamera>>();
    auto* canvas = Engine::GameObject::Find("Canvas")->GetComponent<Engine::UI::Canvas>();
    ui->Bind(*canvas);
    EXPECT_EQ(canvas->worldCamera(), CameraNamed("UI Camera"));
    EXPECT_EQ(dynamic_cast<void*>(ui.get()),
              dynamic_cast<void*>(container.Resolve<std::shared_ptr<ICameraRectTransformUtility>>().get()));
    // Checked last, so it covers loading, the frames and the binding of the canvas.
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0);
}

TEST_F(CamerasScene, AnInstallerWithoutItsCamerasOrSettingsSaysWhatIsMissing) {
    Engine::Scene scene = Engine::SceneManager::CreateScene("Bare");
    Engine::GameObject* object = Engine::GameObject::Create("Installer", scene);
    auto* installer = object->AddComponent<CamerasInstaller>();
    // A plain camera without a brain fills both camera roles, which leaves the missing brain as
    // the last thing to report.
    auto* camera = object->AddComponent<Engine::Camera>();
    const auto expectMissing = [&](const char* what) {
        SCOPED_TRACE(what);
        // A new container for each attempt keeps bindings left by a failed install out of the next
        // one.
        auto container = Engine::DI::DiContainer::Create();
        try {
            container->Install(*installer);
            ADD_FAILURE() << "no exception";
        } catch (const Engine::InvalidOperationException& error) {
            // The message must name the missing part; the exception type alone would not tell the
            // four cases apart.
            EXPECT_NE(error.Message().find(what), std::string::npos) << error.Message();
        }
    };
    // Each step supplies the part just reported, so the next missing one comes up: world camera,
    // interface camera, settings and finally the brain. The test therefore also fixes the order in
    // which the installer checks them.
    expectMissing("worldCamera");
    installer->SetWorldCamera(camera);
    expectMissing("uiCamera");
    installer->SetUiCamera(camera);
    expectMissing("fidelitySettings");
    installer->SetFidelitySettings(database->Load<GraphicsFidelity::GraphicsFidelitySettings>(
        "Settings/GraphicsFidelitySettings.asset.json"));
    expectMissing("CameraBrain");
}
