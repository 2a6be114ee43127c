/*
 * Checks that coroutines bound to a component's destroy token stop when its GameObject is
 * destroyed. A shared tick counter outlives the component, so the tests can read it afterwards,
 * and its use count tells whether the component was freed. The owner is made first, then its token
 * is taken and the coroutine started, and frames run before and after the removal.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/Waits.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Engine;

namespace {

class DestroyToken : public TaskTest {
protected:
    // The base class has already built the runtime when this body runs, so the scene is made
    // inside a live engine and is there before a test creates its object.
    DestroyToken() { SceneManager::CreateScene("Test"); }
};

class Ticker : public MonoBehaviour {
public:
    explicit Ticker(std::shared_ptr<int> ticks) : ticks(std::move(ticks)) {}
    void Tick() { ++*ticks; }
    std::shared_ptr<int> ticks;
};

// Deliberately holds a raw pointer: if it ever resumed after its owner went, AddressSanitizer would see
// the owner's freed memory being touched.
Task<void> TickEveryFrame(Ticker* owner, CancellationToken token, PlayerLoopTiming timing) {
    while (true) {
        co_await Yield(timing, token);
        owner->Tick();
    }
}

Task<void> TickAfterDelay(Ticker* owner, CancellationToken token) {
    co_await Delay(1000, token);
    owner->Tick();
}

enum class Removal { Destroy, DestroyImmediate };

} // namespace

TEST_F(DestroyToken, ACoroutineOfADestroyedOwnerNeverResumesIntoIt) {
    struct Case {
        Removal removal;
        PlayerLoopTiming timing;
    };
    const Case cases[] = {
        {Removal::Destroy, PlayerLoopTiming::Update},
        {Removal::Destroy, PlayerLoopTiming::Initialization},
        {Removal::Destroy, PlayerLoopTiming::PostLateUpdate},
        {Removal::DestroyImmediate, PlayerLoopTiming::Update},
    };
    for (const Case& c : cases) {
        auto ticks = std::make_shared<int>(0);
        GameObject* object = GameObject::Create("Owner");
        Ticker* ticker = object->AddComponent<Ticker>(ticks);
        TaskHandle<void> loop =
            Start(TickEveryFrame(ticker, ticker->GetCancellationTokenOnDestroy(), c.timing));
        // A delay of 1000 ms cannot elapse in the 7 frames of 0.1 s that each case runs (0.7 s),
        // so only the token can end it.
        TaskHandle<void> delayed = Start(TickAfterDelay(ticker, ticker->GetCancellationTokenOnDestroy()));
        Frames(2);
        const int ticksBefore = *ticks;
        EXPECT_EQ(ticksBefore, 2) << ToString(c.timing);

        if (c.removal == Removal::Destroy)
            Object::Destroy(object);
        else
            Object::DestroyImmediate(object);
        Frames(5);

        EXPECT_TRUE(loop.IsCanceled()) << ToString(c.timing);
        EXPECT_TRUE(delayed.IsCanceled()) << ToString(c.timing);
        // At most the rest of the frame in which Destroy was asked for (the owner still answers then).
        EXPECT_LE(*ticks, ticksBefore + 1) << ToString(c.timing);
        // Only the component shared the counter, as the coroutines hold a raw pointer; a count of
        // 1 leaves just the test's own reference.
        EXPECT_EQ(ticks.use_count(), 1) << "the component is freed";
    }
}

TEST_F(DestroyToken, ForgottenWorkOfADestroyedOwnerEndsQuietly) {
    auto ticks = std::make_shared<int>(0);
    GameObject* object = GameObject::Create("Owner");
    Ticker* ticker = object->AddComponent<Ticker>(ticks);
    TickEveryFrame(ticker, ticker->GetCancellationTokenOnDestroy(), PlayerLoopTiming::Update).Forget();
    Frames(1);
    Object::Destroy(object);
    Frames(3);
    // One tick comes from the first frame and one from the frame after Destroy, whose Update wait
    // still resumes before the object goes; the later frames add none.
    EXPECT_EQ(*ticks, 2);
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 0u);
    EXPECT_TRUE(unobserved.empty());
}
