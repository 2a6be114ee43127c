/*
 * Checks how the window manager queues requests, picks the next one, passes work to a nested
 * manager and recovers from failed opens. A call on the manager puts a request in a main or a
 * modal queue, and a later late update serves it by opening a window in the root container or
 * inside the window shown. Tests therefore look at the queues right after a call, run frames and
 * then look for the window. Calls on Root() bypass the queues and open directly.
 */
#include "tests/packages/ui/WindowsFixture.h"

#include "packages/ui/Runtime/WindowsSystem/WindowFactory.h"

#include <climits>

using namespace Kelmora::UI::WindowsSystem;

namespace UiTests {
namespace {

class Manager : public Windows {
protected:
    // Searches the root stack itself and not the containers inside its windows, so a nested window
    // is not found. An entry without a window yet, or with an inactive one, is passed over:
    // dynamic_cast of null gives null.
    template <class T>
    T* Shown() const {
        for (const auto& entry : Root().Stack())
            if (auto* window = dynamic_cast<T*>(entry->Window.Get()); window != nullptr && window->IsWindowActive())
                return window;
        return nullptr;
    }
    // Runs a frame (a queued request is served), then until no operation holds the input lock.
    void Settle() {
        // A request that is merely queued holds no lock, so without this frame the condition below
        // could be true before anything was served.
        Frames(1);
        EXPECT_TRUE(RunUntil([&] { return !filter->IsLocked() && !manager->IsPending(); }));
    }
};

TEST_F(Manager, RequestsAreQueuedAtTheCallAndServedInALaterLateUpdate) {
    static_cast<void>(manager->OpenSubwindow<WindowA>(0)); // the awaitable is dropped
    EXPECT_EQ(manager->MainRequests().size(), 1u);
    EXPECT_EQ(Shown<WindowA>(), nullptr);
    Frames(1);
    EXPECT_TRUE(manager->MainRequests().empty());
    EXPECT_NE(Shown<WindowA>(), nullptr);
}

TEST_F(Manager, AMainRequestWaitsWhileAWindowIsVisible) {
    static_cast<void>(manager->OpenSubwindow<WindowA>(0));
    Settle();
    auto b = Engine::Start(manager->OpenSubwindow<WindowB>(0));
    // An idle manager serves a request in the next frame. Ten frames without service show that the
    // visible WindowA is what holds this one back.
    Frames(10);
    EXPECT_EQ(manager->MainRequests().size(), 1u);
    EXPECT_FALSE(b.IsCompleted());
    // Closing A is what lets the waiting request for B be served.
    manager->CloseSubwindow<WindowA>(true).Forget();
    ASSERT_TRUE(RunUntil([&] { return b.IsCompleted(); }));
    EXPECT_NE(Shown<WindowB>(), nullptr);
}

TEST_F(Manager, AModalRequestGoesBeforeAMainOneAndOneRequestStartsPerLateUpdate) {
    static_cast<void>(manager->OpenSubwindow<WindowA>(0));
    static_cast<void>(manager->OpenModalSubwindow<WindowB>(0));
    Frames(1);
    EXPECT_NE(Shown<WindowB>(), nullptr) << "the modal went first";
    EXPECT_EQ(Shown<WindowA>(), nullptr);
    // WindowA was asked for first but is still queued, so the modal queue takes precedence over
    // the order of arrival.
    EXPECT_EQ(manager->MainRequests().size(), 1u) << "one request per late update";
}

TEST_F(Manager, AModalRequestWhileAWindowIsShownOpensInsideIt) {
    static_cast<void>(manager->OpenSubwindow<WindowA>(0));
    Settle();
    auto modal = Engine::Start(manager->OpenModalSubwindow<WindowX>(0));
    ASSERT_TRUE(RunUntil([&] { return modal.IsCompleted(); }));
    auto* a = Shown<WindowA>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Container().Stack().size(), 1u);
    BaseWindow* x = a->Container().CurrentWindow();
    // The modal sits in A's own container, with A at 100 and X at 200.
    EXPECT_EQ(x->SortingOrder(), 200) << "100 above A";
}

TEST_F(Manager, ThePriorityComparisonDoesNotOverflowAndEqualPrioritiesKeepTheirOrder) {
    // The first two rows have a difference beyond the range of int: INT_MAX - (-2) does not fit. A
    // comparison by subtraction could therefore reverse the order, while the row 0 and 5 would
    // still pass.
    const struct {
        const char* name;
        int first, second;
        bool secondGoesFirst;
    } cases[] = {
        {"-2 and the largest priority", -2, INT_MAX, true},
        {"the smallest and the largest", INT_MIN, INT_MAX, true},
        {"0 and 5", 0, 5, true},
        {"equal ones in order of arrival", 3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        static_cast<void>(manager->OpenModalSubwindow<WindowA>(c.first));
        static_cast<void>(manager->OpenModalSubwindow<WindowB>(c.second));
        // A single late update serves one request, so the window shown now is the one that won the
        // comparison.
        Frames(1);
        EXPECT_EQ(Shown<WindowB>() != nullptr, c.secondGoesFirst);
        EXPECT_EQ(Shown<WindowA>() != nullptr, !c.secondGoesFirst);
        // Lets the running open and then the remaining request finish before the stacks are
        // cleared.
        Settle();
        Settle();
        manager->CloseStackImmediate();
        Root().SetOrder(0);
        Root().CloseStackImmediate();
        // The next row needs an empty start: a window left over here would be mistaken for its
        // winner.
        for (BaseWindow* window : {static_cast<BaseWindow*>(Shown<WindowA>()), static_cast<BaseWindow*>(Shown<WindowB>())})
            EXPECT_EQ(window, nullptr);
        Frames(1);
    }
}

TEST_F(Manager, WhileAWindowWithAManagerIsOpenRequestsQueueThereAndAfterItClosesHere) {
    auto opened = Engine::Start(manager->OpenSubwindow<NestedManagerWindow>(0));
    ASSERT_TRUE(RunUntil([&] { return opened.IsCompleted(); }));
    WindowManager* nested = manager->NestedWindowManager();
    ASSERT_NE(nested, nullptr);
    // The nested manager sits on the same object as the window that carries it.
    EXPECT_EQ(nested->gameObject().GetComponent<NestedManagerWindow>(), Shown<NestedManagerWindow>());

    static_cast<void>(manager->OpenSubwindow<WindowA>(0));
    static_cast<void>(manager->OpenModalSubwindow<WindowB>(7));
    // Both requests were made on the outer manager, yet its own queues stay empty because they
    // were passed on.
    EXPECT_TRUE(manager->MainRequests().empty());
    EXPECT_TRUE(manager->ModalRequests().empty());
    EXPECT_EQ(nested->MainRequests().size(), 1u);
    ASSERT_EQ(nested->ModalRequests().size(), 1u);
    EXPECT_EQ(nested->ModalRequests()[0].Priority, 0) << "passed on with priority 0";

    manager->CloseStackImmediate();
    // The link is gone as soon as the stack is closed, with no frame in between.
    EXPECT_EQ(manager->NestedWindowManager(), nullptr);
    nested->CloseStackImmediate();
    static_cast<void>(manager->OpenSubwindow<WindowX>(0));
    EXPECT_EQ(manager->MainRequests().size(), 1u) << "queued here again";
}

TEST_F(Manager, ClosingTheWindowThatCarriesAManagerUnlinksIt) {
    static_cast<void>(manager->OpenSubwindow<NestedManagerWindow>(0));
    Settle();
    ASSERT_NE(manager->NestedWindowManager(), nullptr);
    auto closing = Engine::Start(manager->CloseSubwindow<NestedManagerWindow>(true));
    ASSERT_TRUE(RunUntil([&] { return closing.IsCompleted(); }));
    EXPECT_EQ(manager->NestedWindowManager(), nullptr);
    static_cast<void>(manager->OpenSubwindow<WindowA>(0));
    // Checked before a frame runs, so the request is still waiting in the outer manager's own
    // queue.
    EXPECT_EQ(manager->MainRequests().size(), 1u);
}

TEST_F(Manager, AServedRequestCompletesAlsoWhenTheOpenEndedWithNoWindow) {
    // The entry left behind by this failure makes the next open of the same type wait, which gives
    // the newer request below time to overtake it.
    Engine::Start(Root().OpenSubwindow<ScoreWindow>()); // no data: fails, the entry stays in flight
    auto served = Engine::Start(manager->OpenSubwindow<ScoreWindow>(ScoreData(1), 0));
    Frames(1); // served: it waits one frame on the entry
    ASSERT_TRUE(manager->MainRequests().empty());
    // Asks for the same type while the served request is still waiting. That one then ends without
    // a window of its own, but its caller must still be told that it is done.
    auto newer = Engine::Start(Root().OpenSubwindow<ScoreWindow>(ScoreData(2)));
    ASSERT_TRUE(RunUntil([&] { return served.IsCompleted() && newer.IsCompleted(); }));
    EXPECT_TRUE(served.IsCompletedSuccessfully());
    // The window took the newer data, 2, and not the 1 of the served request.
    EXPECT_EQ(newer.Result()->score, 2);
    Settle();
    EXPECT_FALSE(filter->IsLocked());
}

TEST_F(Manager, AFailedOpenReleasesTheGuardAndItsAwaitableEndsCancelled) {
    // The failure below logs an exception, so the expectation of a clean log is lifted first.
    expectCleanLog = false;
    auto failed = Engine::Start(manager->OpenSubwindow<CountingWindow>(0)); // no template for this type
    Frames(3);
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "ArgumentOutOfRangeException"));
    // The caller must not wait forever on a failed open, so the handle ends, as cancelled.
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsCanceled()) << "never completed successfully";
    // Settle waits for this flag to drop, so it has to do so after a failure as well.
    EXPECT_FALSE(manager->IsPending());
    static_cast<void>(manager->OpenSubwindow<WindowA>(0));
    Frames(1);
    EXPECT_NE(Shown<WindowA>(), nullptr) << "later requests are served";
}

TEST_F(Manager, CloseGoesToTheDeepestManagerThatShowsTheType) {
    static_cast<void>(manager->OpenSubwindow<NestedManagerWindow>(0));
    Settle();
    WindowManager* nested = manager->NestedWindowManager();
    ASSERT_NE(nested, nullptr);
    static_cast<void>(nested->OpenSubwindow<WindowA>(0));
    // Settle watches the outer manager and the filter, not the queue of the nested manager. This
    // frame lets the nested request start first.
    Frames(1);
    Settle();
    ASSERT_TRUE(nested->Has(WindowType::Of<WindowA>()));
    EXPECT_TRUE(manager->Has(WindowType::Of<WindowA>())) << "found through the nested container";
    // Asked of the outer manager, but carried out by the nested one, so the window that carries it
    // stays open.
    auto closing = Engine::Start(manager->CloseSubwindow<WindowA>(false));
    ASSERT_TRUE(RunUntil([&] { return closing.IsCompleted(); }));
    EXPECT_FALSE(nested->Has(WindowType::Of<WindowA>()));
    EXPECT_NE(Shown<NestedManagerWindow>(), nullptr);
}

} // namespace
} // namespace UiTests

namespace UiTests {
namespace {

TEST_F(Manager, AToggleQueuesAMainRequestAndAWindowOpensInsideItself) {
    Engine::GameObject* object = Engine::GameObject::Create("Toggle");
    auto* toggle = object->AddComponent<WindowAToggle>();
    // The component was added by hand, so its dependencies must be injected before OnToggle is
    // called.
    container->InjectGameObject(*object);
    toggle->OnToggle();
    // The toggle queues its request like any other caller, and nothing opens until a frame runs.
    EXPECT_EQ(manager->MainRequests().size(), 1u);
    Settle();
    WindowA* a = Shown<WindowA>();
    ASSERT_NE(a, nullptr);

    // Opens in A's own container and not through the manager, so no queue is involved.
    auto inside = Engine::Start(a->OpenSubwindow<WindowX>());
    ASSERT_TRUE(RunUntil([&] { return inside.IsCompleted(); }));
    EXPECT_TRUE(inside.IsCompletedSuccessfully());
    ASSERT_NE(a->Container().CurrentWindow(), nullptr);
    // 100 above A, which stands at 100 as the first window of the root.
    EXPECT_EQ(a->Container().CurrentWindow()->SortingOrder(), 200);
    EXPECT_FALSE(a->IsContainerEmpty());
}

} // namespace
} // namespace UiTests
