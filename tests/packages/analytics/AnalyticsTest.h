/*
 * Shared fixture for the analytics tests: it wires the real service, queue owner and file storages
 * to fake settings, a fake focus service and a fixed version code. Tests adjust the fakes or write
 * the storage files, script replies with Accept, then build the objects with MakeNetwork or
 * MakeService. Nothing is sent until Initialize has run. The network takes its token from the
 * session source, so cancelling the session stops the sender, and the storages are shared, so a
 * test reads what the service saved.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/UtcClock.h"
#include "packages/analytics/AdvertisingId/AndroidAdvertisingIdProvider.h"
#include "packages/analytics/AnalyticsNetwork.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"
#include "tests/packages/network-client/NetworkClientTest.h"
#include "tests/packages/ping-service/PingFakes.h"

#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests {

// The fields are public and read on each call, so a test can change a limit or switch through the
// shared pointer even after the objects are built.
class FakeAnalyticsSettings : public Kelmora::Analytics::IAnalyticsSettings {
public:
    const Kelmora::Analytics::Events::ProfilePropertiesOptions& ProfilePropertiesOptions() const override {
        return options;
    }
    std::int32_t MaxBatchedEventsCount() const override { return maxBatch; }
    float WakeUpDelayInSec() const override { return wakeUpDelay; }
    std::string GetEventUrl() const override { return eventUrl; }
    std::string GetProfileUrl(const std::string& userId) const override { return profileUrl + "/" + userId; }

    Kelmora::Analytics::Events::ProfilePropertiesOptions options;
    // One event per batch by default, which lets a test count posts as events; batching tests
    // raise it.
    std::int32_t maxBatch = 1;
    // Seconds of real time. The queue tests wait 2.5 and then 0.5 seconds against this value, so
    // changing it breaks them.
    float wakeUpDelay = 3.0f;
    std::string eventUrl;
    std::string profileUrl;
};

class FixedVersionCode : public Kelmora::Common::VersionCode::IVersionCodeProvider {
public:
    // Returns a reference to the field, so the string is valid only as long as this object lives.
    const std::string& VersionCode() const override { return code; }
    std::string code = "42";
};

// The analytics service and its queue owner over the plain test chain (JSON, string payload, retry,
// gzip, log, send) against a loopback server, with one attempt per request. The event service is
// "/events", the profile service "/profile/<user>".
class AnalyticsTest : public NetworkClientTests::NetworkClientTest {
protected:
    using Service = Kelmora::Analytics::AnalyticsService;
    using Network = Kelmora::Analytics::AnalyticsNetwork;

    AnalyticsTest() {
        settings->retrySettings = {3, 0};
        // The server belongs to the base fixture and is up by now, so its address can be used
        // here.
        analyticsSettings->eventUrl = Url("/events");
        analyticsSettings->profileUrl = Url("/profile");
    }

    // Queues plain 200 replies, one for each request expected. The count has to include the
    // profile request when a whole service is started.
    void Accept(int replies, const std::string& body = "") {
        for (int i = 0; i < replies; ++i)
            server.Script({200, body, "text/plain", {}});
    }
    // Replaces the fixture's network with a new, uninitialised one over the same queue file, which
    // lets a test play a restart. A service built earlier keeps the network it was given.
    std::shared_ptr<Network> MakeNetwork() {
        network = std::make_shared<Network>(client, analyticsSettings, queueStorage,
                                            std::make_shared<Kelmora::Analytics::KelmoralyticEventDataFactory>(),
                                            session.Token());
        return network;
    }
    std::shared_ptr<Service> MakeService() {
        // A network the test has already made is kept, so both see the same queue.
        if (!network)
            MakeNetwork();
        service = std::make_shared<Service>(profileStorage, network, analyticsSettings, focus, versionCode,
                                            std::make_shared<Kelmora::Analytics::AdvertisingId::AndroidAdvertisingIdProvider>());
        return service;
    }
    // Initializes the service as "u-1" and waits for it.
    Engine::TaskHandle<void> Initialize() {
        auto handle = Engine::Start(service->Initialize("u-1", {}));
        EXPECT_TRUE(Finish(handle));
        return handle;
    }
    // Needs a network. It also holds when the sender never started, and gives false when the
    // frames run out before the queue goes idle.
    bool Drained() {
        return TestSupport::RunFramesUntil(*runtime, [&] { return !network->QueueInProgress(); });
    }
    // Writes the queue file directly, numbering the events from 0. It has to come before
    // Initialize, which is when the network loads the file.
    void StoreQueue(int events, const std::string& endpoint) {
        Kelmora::Analytics::State::AnalyticsNetworkQueue queue;
        for (int i = 0; i < events; ++i)
            queue.Enqueue(Engine::Json{{"event_name", "Stored"}, {"n", i}}, endpoint);
        queueStorage->SaveData(queue);
    }
    // The posted arrays of envelopes, in order.
    std::vector<Engine::Json> PostedBatches(const std::string& path = "/events") const {
        std::vector<Engine::Json> batches;
        // Requests that got an error reply are included too, so a batch that was retried appears
        // more than once. Profile posts are filtered out by their path.
        for (const TestSupport::RecordedRequest& request : server.Requests())
            if (request.method == "POST" && request.path == path)
                batches.push_back(Engine::Json::parse(request.body));
        return batches;
    }

    std::shared_ptr<FakeAnalyticsSettings> analyticsSettings = std::make_shared<FakeAnalyticsSettings>();
    std::shared_ptr<PingTests::FakeFocusService> focus = std::make_shared<PingTests::FakeFocusService>();
    std::shared_ptr<FixedVersionCode> versionCode = std::make_shared<FixedVersionCode>();
    // Member initialisers run after the base fixture's constructor, so the data path is read once
    // that is set up.
    std::shared_ptr<Service::ProfileStorage> profileStorage =
        std::make_shared<Service::ProfileStorage>(Engine::Application::persistentDataPath());
    std::shared_ptr<Network::QueueStorage> queueStorage =
        std::make_shared<Network::QueueStorage>(Engine::Application::persistentDataPath());
    Engine::CancellationTokenSource session;
    std::shared_ptr<Network> network;
    std::shared_ptr<Service> service;
};

} // namespace AnalyticsTests
