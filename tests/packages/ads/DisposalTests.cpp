/*
 * Checks that disposal detaches the service and its modules from the SDK. The first test installs
 * the service in a container and lets the kernel runner end it; the second disposes a hand-built
 * banner module that was never initialised.
 */
#include "engine/di/DiContainer.h"
#include "engine/di/KernelRunner.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsInstaller.h"
#include "tests/packages/ads/AdsFixture.h"

#include <gtest/gtest.h>

using namespace AdsTests;

namespace {

class Disposal : public AdsTest {};

TEST_F(Disposal, TheInstalledServiceLeavesNoHandlerAttachedWhenItsContainerEnds) {
    auto container = Engine::DI::DiContainer::Create();
    container->Bind<Kelmora::Logger::IClientLogger>().FromInstance(logger).AsSingle();
    container->Install<Kelmora::Ads::Applovin::ApplovinAdsInstaller>();
    Engine::DI::KernelRunner runner(container);
    runner.Run();
    // Holding this pointer keeps the service object alive past the container's end, so it can
    // still be queried below.
    auto ads = container->Resolve<std::shared_ptr<Kelmora::Ads::IAdsService>>();
    auto started = Engine::Start(ads->Initialize(std::make_shared<Config>(Settings(), "u-1"), session.Token()));
    Frames(2);
    ASSERT_TRUE(ads->IsInitialized());
    Engine::Start(ads->SwitchBanner(session.Token()));
    // Exact counts: the fixture's own hand-built service is never initialised here and must add no
    // handlers. They also prove that the zeros below are a change.
    ASSERT_EQ(Sdk().InterstitialEvents.HandlerCount(), 6u);
    ASSERT_EQ(Sdk().RewardedEvents.HandlerCount(), 7u);
    ASSERT_EQ(Sdk().BannerEvents.HandlerCount(), 4u);

    runner.Dispose();

    EXPECT_EQ(Sdk().InterstitialEvents.HandlerCount(), 0u);
    EXPECT_EQ(Sdk().RewardedEvents.HandlerCount(), 0u);
    EXPECT_EQ(Sdk().BannerEvents.HandlerCount(), 0u);
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_FALSE(Sdk().BannerExists(BannerUnit)) << "the banner module hides and destroys its banner";
}

TEST_F(Disposal, ABannerModuleWithoutAdUnitCallsNoSdk) {
    banner->Dispose();
    // An empty log covers the fixture's construction as well as the Dispose call.
    EXPECT_TRUE(Sdk().Calls().empty());
}

} // namespace
