/*
 * Checks the package's settings and the container bindings that hand them out. The settings are
 * tried alone first: the conversion of the retry delay, the choice of a fallback by asset type,
 * and the shipped asset against the defaults in code. The installer tests then build a container
 * and compare resolved pointers to prove sharing. The last one sends a scripted failing request to
 * see that the client writes to the logger bound beforehand.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/content/ContentInvalidKeyException.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/rendering/Sprite.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/addressable-assets/Runtime/AddressableInstaller.h"
#include "packages/addressable-assets/Runtime/Client/AddressableExceptionInterpreter.h"
#include "packages/addressable-assets/Runtime/Client/IAddressableClient.h"
#include "packages/addressable-assets/Runtime/RegisterAddressableTypes.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"
#include "tests/packages/addressable-assets/AddressableTest.h"
#include "tests/packages/addressable-assets/ScriptedRequest.h"

#include <gtest/gtest.h>

using Kelmora::AddressableAssets::AddressableInstaller;
using Kelmora::AddressableAssets::Client::AddressableExceptionInterpreter;
using Kelmora::AddressableAssets::Client::IAddressableClient;
using Kelmora::AddressableAssets::Settings::AddressableSettings;

TEST(AddressableSettings, RetryDelayInWholeMillisecondsTruncates) {
    struct Case {
        float seconds;
        int milliseconds;
    };
    // The fraction of a millisecond is cut, not rounded: 0.0015 s is 1.5 ms and gives 1, and
    // 0.0009 s is 0.9 ms and gives 0.
    const Case cases[] = {{0.0015f, 1}, {2.5f, 2500}, {1.0f, 1000}, {0.0f, 0}, {0.0009f, 0}};
    for (const Case& c : cases) {
        AddressableSettings settings;
        settings.retryDelay = c.seconds;
        EXPECT_EQ(settings.RetryDelayMs(), c.milliseconds) << c.seconds;
    }
}

TEST(AddressableSettings, FallbackIsTheTemplateForTemplatesNoneForSpritesAndAnErrorOtherwise) {
    AddressableSettings settings;
    EXPECT_EQ(settings.GetFallbackAsset<Engine::Sprite>(), nullptr);
    auto placeholder = std::make_shared<Engine::ObjectTemplate>(
        Engine::Json::parse(R"({"objects": [{"id": 1, "name": "Placeholder"}]})"), "placeholder");
    settings.SetFallbackGameObject(placeholder);
    EXPECT_EQ(settings.GetFallbackAsset<Engine::ObjectTemplate>(), placeholder);
    try {
        // The settings type serves here as one with no fallback rule. It must throw and name the
        // type, unlike sprites, which quietly give null.
        settings.GetFallbackAsset<AddressableSettings>();
        FAIL() << "expected an error";
    } catch (const Engine::Exception& error) {
        EXPECT_EQ(error.Message(),
                  "No fallback placeholder object for type Kelmora.AddressableAssets.Settings.AddressableSettings");
    }
}

TEST(AddressableSettings, ShippedAssetHoldsTheDefaults) {
    // Registration comes first, because the database has to know the settings type to build the
    // asset from its file.
    Kelmora::AddressableAssets::RegisterAddressableTypes();
    auto database = std::make_shared<Engine::AssetDatabase>(KELMORA_SOURCE_DIR "/assets");
    auto settings = database->Load<AddressableSettings>("Settings/AddressableSettings.asset.json");
    // Comparing with a default object, not with numbers, means that a changed default also
    // requires a change to the shipped asset.
    const AddressableSettings defaults;
    EXPECT_EQ(settings->retryCount, defaults.retryCount);
    EXPECT_EQ(settings->retryDelay, defaults.retryDelay);
    EXPECT_EQ(settings->collectStatistic, defaults.collectStatistic);
    EXPECT_EQ(settings->sendStatisticDelay, defaults.sendStatisticDelay);
    EXPECT_EQ(settings->GetFallbackAsset<Engine::ObjectTemplate>(), nullptr);
}

TEST(AddressableInstaller, BindsTheSettingsTheInterpreterAndOneClientFromItsChildContainer) {
    Engine::EngineRuntime runtime;
    auto settings = std::make_shared<AddressableSettings>();
    auto container = Engine::DI::DiContainer::Create();
    container->Install<AddressableInstaller>(settings);

    EXPECT_EQ(container->Resolve<std::shared_ptr<AddressableSettings>>(), settings);
    auto interpreter = container->Resolve<std::shared_ptr<AddressableExceptionInterpreter>>();
    // Resolving twice must give the same pointer; a binding that built a new object each time
    // would fail here and for the client below.
    EXPECT_EQ(container->Resolve<std::shared_ptr<AddressableExceptionInterpreter>>(), interpreter);
    auto client = container->Resolve<std::shared_ptr<IAddressableClient>>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(container->Resolve<std::shared_ptr<IAddressableClient>>(), client);
}

TEST(AddressableInstaller, TheClientWritesThroughTheLoggerBoundBeforeIt) {
    Engine::EngineRuntime runtime;
    auto logger = std::make_shared<AddressableTests::RecordingLogger>();
    auto container = Engine::DI::DiContainer::Create();
    // The logger is bound before the installer runs, so the client has to pick up this one.
    container->Bind<Kelmora::AddressableAssets::Logging::IAddressableLogger>().FromInstance(logger).AsSingle();
    container->Install<AddressableInstaller>(std::make_shared<AddressableSettings>());
    auto client = container->Resolve<std::shared_ptr<IAddressableClient>>();
    // Only the first attempt fails. A retry would run past the script and succeed, so a faulted
    // run also proves that an invalid key is not retried.
    auto request = std::make_shared<AddressableTests::ScriptedRequest>(std::vector<AddressableTests::ScriptedRequest::Attempt>{
        {0, std::make_exception_ptr(Engine::Content::ContentInvalidKeyException("Nope"))}});
    Engine::TaskHandle<bool> run(client->RequestAsync<bool>(request, {}));
    // No frame has run yet: the attempt has no delay, so the failure is there as soon as the call
    // returns.
    ASSERT_TRUE(run.IsFaulted());
    ASSERT_EQ(logger->lines.size(), 2u);
    // The second line begins with the words for an error that cannot be handled.
    EXPECT_EQ(logger->lines[1].rfind("Необрабатываемая ошибка! ", 0), 0u);
}
