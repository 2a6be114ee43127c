#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/PlayerLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class CountingLog : public ILogHandler {
public:
    void LogFormat(LogType, const Object*, std::string_view, const std::vector<FormatArg>&) override {}
    void LogException(std::exception_ptr, const Object*) override { ++exceptions; }
    int exceptions = 0;
};

class PlayerLoopSystems : public ::testing::Test {
protected:
    static constexpr PlayerLoopTiming Phase = PlayerLoopTiming::PreUpdate;

    void Pass() {
        ran.clear();
        PlayerLoop::RunSystems(Phase);
    }
    // A system that notes its name when it runs.
    PlayerLoopSystemHandle Add(int order, std::string name) {
        return PlayerLoop::AddSystem(Phase, order, [this, name] { ran.push_back(name); });
    }

    EngineRuntime runtime;
    std::vector<std::string> ran;
};

} // namespace

TEST_F(PlayerLoopSystems, RunByOrderThenRegistration) {
    auto b = Add(5, "b");
    auto a = Add(1, "a");
    auto c = Add(5, "c");
    auto d = Add(3, "d");
    Pass();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "d", "b", "c"}));
    d.Dispose();
    Pass();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

// Changes made by a running system: a removed system (itself or a later one) does not run again, an
// added one runs from the next pass in its place by order, and none of it disturbs the pass.
TEST_F(PlayerLoopSystems, ChangesDuringAPassTakeEffectCleanly) {
    PlayerLoopSystemHandle self;
    PlayerLoopSystemHandle later;
    PlayerLoopSystemHandle added;
    PlayerLoopSystemHandle addedThenRemoved;
    auto first = Add(0, "first");
    self = PlayerLoop::AddSystem(Phase, 1, [&] {
        ran.push_back("self");
        later.Dispose();
        added = Add(0, "added");
        addedThenRemoved = Add(0, "gone");
        addedThenRemoved.Dispose();
        self.Dispose(); // the running system's own function stays alive until the pass ends
        ran.push_back("self still running");
    });
    later = Add(2, "later");
    auto last = Add(3, "last");

    Pass();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "self", "self still running", "last"}));
    Pass();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added", "last"}));
}

TEST_F(PlayerLoopSystems, AThrowingSystemIsLoggedAndTheOthersRun) {
    auto log = std::make_shared<CountingLog>();
    Debug::SetLogHandler(log);
    auto a = Add(0, "a");
    auto thrower = PlayerLoop::AddSystem(Phase, 1, [] { throw std::runtime_error("broken system"); });
    auto b = Add(2, "b");
    Pass();
    Pass();
    Debug::ResetLogHandler();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log->exceptions, 2) << "the system stays and throws again";
}

namespace {

// A continuation's captured state whose destruction schedules more work, as a suspended frame does
// when releasing its completion source cancels another source whose waiters then get scheduled.
struct SchedulesOnDestruction {
    SchedulesOnDestruction(int* destroyed, int more, PlayerLoopTiming timing)
        : destroyed(destroyed), more(more), timing(timing) {}
    SchedulesOnDestruction(const SchedulesOnDestruction&) = delete;
    ~SchedulesOnDestruction() {
        ++*destroyed;
        if (more > 0)
            Schedule(destroyed, more - 1, timing);
    }
    static void Schedule(int* destroyed, int more, PlayerLoopTiming timing) {
        auto state = std::make_shared<SchedulesOnDestruction>(destroyed, more, timing);
        PlayerLoop::AddContinuation(timing, [state] { return true; });
    }
    int* destroyed;
    int more;
    PlayerLoopTiming timing;
};

} // namespace

// Work added while Clear destroys the lists, to the phase being cleared or to one already cleared, is
// destroyed by the same Clear: nothing is left behind to leak.
TEST(PlayerLoopClear, DestroysContinuationsAddedWhileClearing) {
    EngineRuntime runtime;
    int destroyed = 0;
    SchedulesOnDestruction::Schedule(&destroyed, 3, PlayerLoopTiming::Update);
    SchedulesOnDestruction::Schedule(&destroyed, 2, PlayerLoopTiming::Initialization);
    // Destroyed in the last phase, it adds to the first one, which was already swept.
    {
        PlayerLoop::AddContinuation(PlayerLoopTiming::PostLateUpdate,
                                    [guard = std::shared_ptr<void>(nullptr, [&destroyed](void*) {
                                         SchedulesOnDestruction::Schedule(&destroyed, 1,
                                                                          PlayerLoopTiming::Initialization);
                                     })] { return true; });
    }
    PlayerLoop::Clear();
    for (int timing = 0; timing < PlayerLoopTimingCount; ++timing)
        EXPECT_EQ(PlayerLoop::ContinuationCount(static_cast<PlayerLoopTiming>(timing)), 0u) << timing;
    EXPECT_EQ(destroyed, 4 + 3 + 2);
}
