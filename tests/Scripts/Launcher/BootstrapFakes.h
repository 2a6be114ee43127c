#pragma once

#include "Scripts/Loading/ILoadingUIController.h"
#include "Scripts/Loading/LoadingUIController.h"
#include "Scripts/Settings/ISettings.h"
#include "Scripts/Storage/IGameStorage.h"
#include "tests/Scripts/Analytics/IgnoringAnalyticEventsSender.h"
#include "tests/Scripts/Connection/ConnectionFakes.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/LogType.h"
#include "engine/tasks/Waits.h"
#include "packages/ads/Runtime/IAdsService.h"
#include "packages/backend/Runtime/Session/IBackendSessionApi.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"
#include "packages/data-storage/Runtime/Versioning/IDataVersionController.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationsInitializer.h"
#include "packages/ping-service/IErrorHandler.h"
#include "packages/ping-service/IPingService.h"
#include "packages/ping-service/IReloadingLocker.h"

#include <memory>
#include <string>
#include <utility>

// Fakes of the start-up run's services. Each one writes what it is asked into one journal, in order;
// the client logger's lines come as "log: <line>" (ConnectionTests::JournalLogger).
namespace LauncherTests {

using ConnectionTests::Journal;

// How an awaited fake answers: at once, or only once released (or when its token ends).
struct Gate {
    // To stop a service, set held before the run calls it, then set released to let it go on.
    // Setting released on a gate that is not held changes nothing.
    bool held = false;
    bool released = false;
};

// Passes at once unless the gate is held; a held gate waits, polled each frame, and ends with
// OperationCanceledException when the token ends first.
inline Engine::Task<void> PassGate(std::shared_ptr<const Gate> gate, Engine::CancellationToken token) {
    // held is read once, when the body begins. Holding the gate after that does not stop a call
    // that has already passed.
    if (!gate->held)
        co_return;
    // The lambda has its own copy of the shared pointer, so the gate lives as long as the wait,
    // even if the fake that owns it is gone.
    Engine::FrameWait released = Engine::WaitUntil([gate] { return gate->released; }, token);
    co_await std::move(released);
}

// As PassGate, but a cancelled wait gives false instead of failing, as the ping and the session start do.
inline Engine::Task<bool> PassGateOrFalse(std::shared_ptr<const Gate> gate, Engine::CancellationToken token,
                                          bool result) {
    bool cancelled = false;
    try {
        co_await PassGate(std::move(gate), std::move(token));
    } catch (const Engine::OperationCanceledException&) {
        // Only cancellation is turned into a result; any other exception leaves the task as a
        // failure.
        cancelled = true;
    }
    // With result = true, a released gate gives true and an ended token gives false. With result =
    // false both ways give false, so the caller cannot tell a refusal from a cancellation.
    co_return cancelled ? false : result;
}

class JournalErrorHandler : public Kelmora::PingService::IErrorHandler {
public:
    explicit JournalErrorHandler(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void Lock() override {}
    void Unlock() override {}
    Engine::Task<void> HandleError() override {
        // Written by the call itself, since this method is no coroutine and only returns one. The
        // entry therefore marks when the run made the call, not when it awaited the task; the
        // other journal fakes keep to the same rule.
        journal->push_back("handler");
        return Nothing();
    }

private:
    static Engine::Task<void> Nothing() { co_return; }
    std::shared_ptr<Journal> journal;
};

// Lock() writes "lock taken"; releasing the hold writes whether the loading screen was still held then.
class JournalReloadingLocker : public Kelmora::PingService::IReloadingLocker {
public:
    JournalReloadingLocker(std::shared_ptr<Journal> journal, std::shared_ptr<Game::Loading::LoadingUIController> screen)
        : journal(std::move(journal)), screen(std::move(screen)) {}

    std::unique_ptr<Engine::IDisposable> Lock() override {
        journal->push_back("lock taken");
        // The hold gets its own references to the journal and the screen, so it can still report
        // after the locker has been destroyed.
        return std::make_unique<Hold>(journal, screen);
    }

private:
    class Hold : public Engine::IDisposable {
    public:
        Hold(std::shared_ptr<Journal> journal, std::shared_ptr<Game::Loading::LoadingUIController> screen)
            : journal(std::move(journal)), screen(std::move(screen)) {}
        void Dispose() override {
            // exchange returns the old value: the first call sees false and writes, a second sees
            // true and leaves. The journal thus gets at most one release entry per hold, and a
            // hold dropped without Dispose() gets none.
            if (std::exchange(disposed, true))
                return;
            // The screen is asked at the moment of release, so the two texts tell whether the lock
            // was given back before or after the loading screen's own hold ended.
            journal->push_back(screen->IsLoading() ? "lock released, screen still held" : "lock released after the screen");
        }

    private:
        std::shared_ptr<Journal> journal;
        std::shared_ptr<Game::Loading::LoadingUIController> screen;
        bool disposed = false;
    };

    std::shared_ptr<Journal> journal;
    std::shared_ptr<Game::Loading::LoadingUIController> screen;
};

// Writes the check and the commit, and leaves both to the real controller.
class JournalVersionController : public Kelmora::DataStorage::Versioning::IDataVersionController {
public:
    JournalVersionController(std::shared_ptr<Journal> journal,
                             std::shared_ptr<Kelmora::DataStorage::Versioning::IDataVersionController> inner)
        : journal(std::move(journal)), inner(std::move(inner)) {}
    bool HasVersionUpdate() override {
        // The entry is written before the real controller is asked, so anything that the
        // controller itself causes to be journalled comes after it.
        journal->push_back("version check");
        return inner->HasVersionUpdate();
    }
    void CommitDataVersion() override {
        journal->push_back("version commit");
        inner->CommitDataVersion();
    }

private:
    std::shared_ptr<Journal> journal;
    std::shared_ptr<Kelmora::DataStorage::Versioning::IDataVersionController> inner;
};

class JournalPingService : public Kelmora::PingService::IPingService {
public:
    explicit JournalPingService(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    Engine::Task<bool> Ping(Engine::CancellationToken token) override {
        journal->push_back("ping");
        // Hands over a shared reference to the gate and the present value of reachable. Changing
        // reachable while a ping is waiting does not alter that ping's answer.
        return PassGateOrFalse(gate, std::move(token), reachable);
    }
    void RunAutoPing() override { journal->push_back("auto ping"); }
    void StopAutoPing() override { journal->push_back("stop auto ping"); }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    bool reachable = true;

private:
    std::shared_ptr<Journal> journal;
};

class JournalSettings : public Game::Settings::ISettings {
public:
    explicit JournalSettings(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    // Fixed answers, and setters that drop their value: a run cannot change these settings, and
    // only the initialization is journalled and can be held.
    bool IsSoundActive() const override { return true; }
    void SetIsSoundActive(bool) override {}
    bool IsMusicActive() const override { return true; }
    void SetIsMusicActive(bool) override {}
    bool IsVibrationActive() const override { return true; }
    void SetIsVibrationActive(bool) override {}
    bool IsHighGraphicsFidelity() const override { return false; }
    void SetIsHighGraphicsFidelity(bool) override {}
    Engine::Task<void> Initialize(Engine::CancellationToken token) override {
        journal->push_back("settings initialize");
        return PassGate(gate, std::move(token));
    }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

private:
    std::shared_ptr<Journal> journal;
};

class JournalGameStorage : public Game::Storage::IGameStorage {
public:
    explicit JournalGameStorage(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    bool IsEulaAccepted() const override { return accepted; }
    void Initialize() override { journal->push_back("storage initialize"); }
    void AcceptEula() override {
        journal->push_back("accept terms");
        // Changes the flag in memory only. Saving is a separate call with its own entry, so a test
        // can see whether and when the run saves after the terms are accepted.
        accepted = true;
    }
    void Save() override { journal->push_back("storage save"); }

    // Open to the test, which can begin a run with the terms already accepted.
    bool accepted = false;

private:
    std::shared_ptr<Journal> journal;
};

// A successful start publishes the user id "u-1", as the session service does.
class JournalSessionApi : public Kelmora::Backend::Session::IBackendSessionApi {
public:
    JournalSessionApi(std::shared_ptr<Journal> journal, std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> users)
        : journal(std::move(journal)), users(std::move(users)) {}
    Engine::Task<bool> TryInitializeSessionAsync(Engine::CancellationToken token) override {
        journal->push_back("session start");
        // The waiting part is a static coroutine that takes all it needs by value, so a pending
        // start never reaches back into this object and may outlive it. started is likewise fixed
        // at the call.
        return Start(gate, users, std::move(token), started);
    }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    bool started = true;

private:
    static Engine::Task<bool> Start(std::shared_ptr<const Gate> gate,
                                    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> users,
                                    Engine::CancellationToken token, bool result) {
        const bool passed = co_await PassGateOrFalse(std::move(gate), std::move(token), result);
        // The id is set after the gate has passed and before the task completes, so whoever awaits
        // a true answer finds the id in place. A refused or cancelled start leaves it untouched.
        if (passed)
            users->SetUserId("u-1");
        co_return passed;
    }

    std::shared_ptr<Journal> journal;
    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> users;
};

// Its start never ends on its own: a run that waited for it would never go on.
class JournalIntegrations : public Kelmora::Integrations::IIntegrationsInitializer {
public:
    explicit JournalIntegrations(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    bool IsInitialize() const override { return false; }
    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override {
        journal->push_back("integrations start");
        // Ends only when the token does, and then with OperationCanceledException, which the run
        // meets if it awaits or observes this task.
        return PassGate(never, std::move(token));
    }

private:
    std::shared_ptr<Journal> journal;
    // Held and not released. The pointer is to a const Gate, so nothing can open it through this
    // member by accident.
    std::shared_ptr<const Gate> never = std::make_shared<const Gate>(Gate{true, false});
};

class JournalAnalyticEvents : public AnalyticsTests::IgnoringAnalyticEventsSender {
public:
    explicit JournalAnalyticEvents(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override {
        journal->push_back("analytics initialize");
        // A held gate here lets a test look at the journal while analytics is still starting, and
        // see which steps wait for it.
        return PassGate(gate, std::move(token));
    }
    void SendPrivacyClose() override { journal->push_back("privacy close"); }
    void SendInitialGameSettings() override { journal->push_back("initial settings"); }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

private:
    std::shared_ptr<Journal> journal;
};

// Like the real service, a wait abandoned by the token fails with the service's own error.
class JournalAdsService : public Kelmora::Ads::IAdsService {
public:
    explicit JournalAdsService(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    bool IsInitialized() const override { return false; }
    bool IsBannerActive() const override { return false; }
    bool IsInterstitialLoaded() override { return false; }
    bool IsRewardedLoaded() override { return false; }
    Engine::Task<void> Initialize(std::shared_ptr<Kelmora::Ads::IAdsConfig> config, Engine::CancellationToken token) override {
        // Carries the user id as the config gives it at this moment, which shows in the journal
        // whether the ads were started with the session's id. The config is read without a check
        // and must not be null.
        journal->push_back("ads initialize for " + config->UserId());
        lastConfig = config;
        return Start(gate, std::move(token), failure);
    }
    // Not a coroutine, so the exception leaves the call itself and not an awaited task. A start-up
    // run that strays into showing ads fails on the spot.
    Engine::Task<Kelmora::Ads::AdsResult> ShowInterstitial(Engine::CancellationToken) override { throw Engine::NotSupportedException(); }
    Engine::Task<std::pair<Kelmora::Ads::AdsResult, bool>> ShowRewardedVideo(Engine::CancellationToken) override {
        throw Engine::NotSupportedException();
    }
    Engine::Task<void> SwitchBanner(Engine::CancellationToken) override { throw Engine::NotSupportedException(); }
    Kelmora::Ads::AdsConfiguration GetConfiguration() override { throw Engine::NotSupportedException(); }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    // Thrown by the start when set.
    std::exception_ptr failure;
    // Keeps the config from the latest call so that a test can inspect it afterwards.
    std::shared_ptr<Kelmora::Ads::IAdsConfig> lastConfig;

private:
    static Engine::Task<void> Start(std::shared_ptr<const Gate> gate, Engine::CancellationToken token,
                                    std::exception_ptr failure) {
        std::exception_ptr abandoned;
        try {
            co_await PassGate(std::move(gate), std::move(token));
        } catch (const Engine::OperationCanceledException&) {
            // Kept so that it can travel as the inner exception of the service's own error. The
            // caller then sees an ordinary failure instead of a cancellation.
            abandoned = std::current_exception();
        }
        if (abandoned)
            throw Engine::Exception("ApplovinAdsService: could not initialize", abandoned);
        // Reached only when the wait was not abandoned. With both a set failure and an ended
        // token, the "could not initialize" error wins; with the gate passed and failure null, the
        // start succeeds.
        if (failure)
            std::rethrow_exception(failure);
    }

    std::shared_ptr<Journal> journal;
};

// The real loading controller behind a journal of the calls the run makes (progress reports from the
// scene loader pass unwritten). The fake progress is written and never ends: a run that waited for it
// would never go on.
class JournalLoadingController : public Game::Loading::ILoadingUIController {
public:
    JournalLoadingController(std::shared_ptr<Journal> journal, std::shared_ptr<Game::Loading::LoadingUIController> inner)
        : journal(std::move(journal)), inner(std::move(inner)) {}

    Game::Loading::LoadingProgressDisposableGuard ShowLoadingScreen() override {
        journal->push_back("screen shown");
        // The guard comes from the real controller, so the screen's loading state follows the run.
        // JournalReloadingLocker relies on this when it asks the same screen whether it is still
        // held.
        return inner->ShowLoadingScreen();
    }
    void ShowLoadingBar() override {
        journal->push_back("bar shown");
        inner->ShowLoadingBar();
    }
    void HideLoadingBar() override {
        journal->push_back("bar hidden");
        inner->HideLoadingBar();
    }
    Engine::Task<void> AnimateFakeProgress(Engine::CancellationToken token) override {
        journal->push_back("fake progress");
        // The real controller is not asked to animate; the task stays open until the token ends,
        // so a run has to start it and carry on.
        return PassGate(never, std::move(token));
    }
    std::shared_ptr<Game::Loading::ILoadingSegment> GetLoadingSegments() override { return inner->GetLoadingSegments(); }
    void UpdateText(const std::string& message) override {
        journal->push_back("text: " + message);
        inner->UpdateText(message);
    }
    void SetProgress(float progress01) override { inner->SetProgress(progress01); }
    Engine::Task<void> AnimateProgress(float progress01, Engine::CancellationToken token) override {
        journal->push_back("animate to " + Engine::Format("{0}", progress01));
        // The animation itself is the real one: the entry marks its start, and the returned task
        // ends when the real controller's does.
        return inner->AnimateProgress(progress01, std::move(token));
    }
    void Report(Engine::Content::ContentHandle handle, Engine::CancellationToken token) override {
        inner->Report(std::move(handle), std::move(token));
    }

private:
    std::shared_ptr<Journal> journal;
    std::shared_ptr<Game::Loading::LoadingUIController> inner;
    std::shared_ptr<const Gate> never = std::make_shared<const Gate>(Gate{true, false});
};

// Writes exceptions into the journal as "exception: <type>: <message>" and passes every line on to the
// handler it replaced (the test's log capture). Puts that handler back when it goes.
class JournalExceptionScope : public Engine::ILogHandler {
public:
    static std::shared_ptr<JournalExceptionScope> Install(std::shared_ptr<Journal> journal) {
        // The current handler is fetched before the scope takes its place. Fetched afterwards it
        // would be the scope itself, and each line would be passed round without end.
        auto scope = std::make_shared<JournalExceptionScope>(std::move(journal), Engine::Debug::LogHandler());
        Engine::Debug::SetLogHandler(scope);
        return scope;
    }
    JournalExceptionScope(std::shared_ptr<Journal> journal, std::shared_ptr<Engine::ILogHandler> previous)
        : journal(std::move(journal)), previous(std::move(previous)) {}
    // Restoring happens through this call, not through a destructor. Since it puts back the
    // handler seen at Install(), scopes or captures nested on top of each other must be removed in
    // reverse order.
    void Uninstall() { Engine::Debug::SetLogHandler(previous); }

    void LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        previous->LogFormat(type, context, format, args);
    }
    void LogException(std::exception_ptr exception, const Engine::Object* context) override {
        // The journal entry comes before the exception is passed on, so it falls into place among
        // the service calls, while the replaced handler still receives the original exception.
        journal->push_back("exception: " + Engine::DescribeException(exception));
        previous->LogException(exception, context);
    }

private:
    std::shared_ptr<Journal> journal;
    std::shared_ptr<Engine::ILogHandler> previous;
};

} // namespace LauncherTests
