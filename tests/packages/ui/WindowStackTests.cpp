/*
 * Exercises a window container's stack: sorting orders, hiding and resuming around fullscreen
 * windows, reuse of instances, cancellation, and opens that fail. Most tests open and close
 * through the fixture's helpers, which run frames until the operation ends. Tests about a state in
 * mid-operation start the task themselves and check before running a frame. The counting resolver,
 * the counting factory and the input filter then show whether a window was looked up, created or
 * left locked.
 */
#include "tests/packages/ui/WindowsFixture.h"

#include "engine/core/Exceptions.h"
#include "packages/ui/Runtime/WindowsSystem/WindowFactory.h"

#include <map>

using namespace Kelmora::UI::WindowsSystem;

namespace UiTests {
namespace {

// Windows of the root container by their short names.
class Stack : public Windows {
protected:
    // Returns the base type so that windows of different classes fit in one map. A name other than
    // A or B means the fullscreen window.
    BaseWindow* OpenByName(const std::string& name) {
        if (name == "A")
            return OpenNow<WindowA>(Root());
        if (name == "B")
            return OpenNow<WindowB>(Root());
        return OpenNow<FullscreenWindow>(Root());
    }
    // Must map names to types exactly as OpenByName does, or a step would close a type that was
    // never opened.
    void CloseByName(const std::string& name) {
        if (name == "A")
            CloseNow<WindowA>(Root());
        else if (name == "B")
            CloseNow<WindowB>(Root());
        else
            CloseNow<FullscreenWindow>(Root());
    }
};

// The order counts pushes, not distinct windows. In the last case three pushes of A, B and A give
// 300, and the two closes take off 200, so 100 remains although nothing is listed as visible.
TEST_F(Stack, EachPushRaisesTheOrderByAHundredAndEachFinishedCloseLowersIt) {
    const struct {
        const char* name;
        std::vector<std::string> steps; // "+A" opens A, "-A" closes it
        std::map<std::string, int> canvasOrders;
        int containerOrder;
    } cases[] = {
        {"A then B: B's template adds its own 5", {"+A", "+B"}, {{"A", 100}, {"B", 205}}, 200},
        {"closing B returns to 100", {"+A", "+B", "-B"}, {{"A", 100}}, 100},
        {"A again moves to the top at 300", {"+A", "+B", "+A"}, {{"A", 300}, {"B", 205}}, 300},
        {"closing A and B after that leaves 100, not 0", {"+A", "+B", "+A", "-A", "-B"}, {}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, BaseWindow*> windows;
        for (const std::string& step : c.steps) {
            // The first character is the action and the rest is the name, so "+A" opens A.
            const std::string name = step.substr(1);
            if (step[0] == '+')
                windows[name] = OpenByName(name);
            else
                CloseByName(name);
        }
        for (const auto& [name, order] : c.canvasOrders) {
            // Stops the test here, since the checks below dereference the pointer. A name that was
            // never opened would be inserted as null by the lookup.
            ASSERT_NE(windows[name], nullptr);
            EXPECT_TRUE(windows[name]->IsWindowActive()) << name;
            EXPECT_EQ(windows[name]->WindowCanvas()->sortingOrder(), order) << name;
        }
        EXPECT_EQ(Root().Order(), c.containerOrder);
        // The cases share one root container and their figures assume a start from 0, so the stack
        // is emptied and the order reset before the next case.
        Root().CloseStackImmediate();
        Root().SetOrder(0);
    }
}

TEST_F(Stack, SortingOrderIsTheStackOrderWithoutTheTemplatesOwn) {
    OpenNow<WindowA>(Root());
    WindowB* b = OpenNow<WindowB>(Root());
    // B is the second push, so the stack gives 200 and the template's own 5 makes the canvas 205.
    EXPECT_EQ(b->WindowCanvas()->sortingOrder(), 205);
    EXPECT_EQ(b->SortingOrder(), 200);
    EXPECT_EQ(b->Container().Order(), 200) << "windows opened inside B start above it";
}

TEST_F(Stack, AFullscreenWindowHidesTheStackAndItsCloseShowsItWhileItAnimates) {
    WindowA* a = OpenNow<WindowA>(Root());
    WindowB* b = OpenNow<WindowB>(Root());
    FullscreenWindow* f = OpenNow<FullscreenWindow>(Root());
    EXPECT_FALSE(a->IsWindowActive());
    EXPECT_FALSE(b->IsWindowActive());
    EXPECT_TRUE(f->IsWindowActive());
    EXPECT_FALSE(Root().IsEmpty());

    // No frame runs after this start, so the next checks see the state that the close sets up
    // before its animation advances.
    auto closing = Engine::Start(Root().CloseSubwindow<FullscreenWindow>(true));
    EXPECT_TRUE(a->IsWindowActive());
    EXPECT_TRUE(b->IsWindowActive());
    EXPECT_TRUE(f->IsWindowActive()) << "F still plays its close animation";
    EXPECT_TRUE(f->IsBeingClosed());
    ASSERT_TRUE(RunUntil([&] { return closing.IsCompleted(); }));
    EXPECT_FALSE(f->IsWindowActive());
    // Three pushes had raised the order to 300, and the finished close took 100 off.
    EXPECT_EQ(Root().Order(), 200);
}

// In the second case F has hidden A. Closing X shows B and then F, where the walk stops, so A
// stays hidden. In the third case X and F live in B's container, and closing F there must leave
// the root's A and B visible as well as X.
TEST_F(Stack, ResumingShowsTheWindowsDownToTheFirstFullscreenOneAndAlwaysEnds) {
    // Each case opens windows (a name prefixed "W/" opens inside the window B, which plays W), then
    // closes the last window opened and checks what is visible once the close ended.
    const struct {
        const char* name;
        std::vector<std::string> opens;
        std::vector<std::string> visible;
        std::vector<std::string> hidden;
    } cases[] = {
        {"F over A and B", {"A", "B", "F"}, {"A", "B"}, {"F"}},
        {"a fullscreen window met on the way stops the walk", {"A", "F", "B", "X"}, {"F", "B"}, {"A", "X"}},
        {"root [A, W], X then F inside W", {"A", "B", "W/X", "W/F"}, {"A", "B", "X"}, {"F"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, BaseWindow*> windows;
        std::function<void()> closeLast;
        for (const std::string& open : c.opens) {
            const bool inside = open.rfind("W/", 0) == 0;
            // B must be opened before any "W/" entry of its case, because the map would otherwise
            // yield a null window to dereference.
            WindowContainer& where = inside ? windows["B"]->Container() : Root();
            const std::string name = inside ? open.substr(2) : open;
            if (name == "A")
                windows[name] = OpenNow<WindowA>(where);
            else if (name == "B")
                windows[name] = OpenNow<WindowB>(where);
            else if (name == "X")
                windows[name] = OpenNow<WindowX>(where);
            else
                windows[name] = OpenNow<FullscreenWindow>(where);
            // Replaced on each pass, so after the loop it closes the last window opened. It
            // handles only X and the fullscreen window because every case ends with one of these.
            // The container is captured by reference and outlives the pass, while the name is
            // local to the pass and has to be copied.
            closeLast = [this, &where, name] {
                if (name == "X")
                    CloseNow<WindowX>(where);
                else
                    CloseNow<FullscreenWindow>(where);
            };
        }
        closeLast();
        for (const std::string& name : c.visible)
            EXPECT_TRUE(windows[name]->IsWindowActive()) << name << " is shown again";
        for (const std::string& name : c.hidden)
            EXPECT_FALSE(windows[name]->IsWindowActive()) << name << " stays hidden";
        Root().CloseStackImmediate();
        Root().SetOrder(0);
    }
}

TEST_F(Stack, IsEmptyCountsOnlyVisibleWindows) {
    WindowA* a = OpenNow<WindowA>(Root());
    EXPECT_FALSE(Root().IsEmpty());
    // Hides A without closing it, so its entry can be shown again by ResumeStack.
    Root().SuspendStack(true);
    EXPECT_FALSE(a->IsWindowActive());
    EXPECT_TRUE(Root().IsEmpty()) << "suspended windows do not count";
    Root().ResumeStack();
    EXPECT_TRUE(a->IsWindowActive());
}

TEST_F(Stack, OpenCloseAndReopenUseOneInstanceAndAskTheResolverAndFactoryOnce) {
    WindowA* first = OpenNow<WindowA>(Root());
    CloseNow<WindowA>(Root());
    WindowA* second = OpenNow<WindowA>(Root());
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->initializations, 2) << "the parameter step runs at every open";
    EXPECT_EQ(resolver->keys, std::vector<std::string>{"WindowA"}) << "asked with the short type name";
    EXPECT_EQ(prefabs->paths.size(), 1u);
    ASSERT_EQ(camera->bound.size(), 1u);
    EXPECT_EQ(camera->bound[0].Get(), first->WindowCanvas()) << "a new window's canvas is bound once";
}

TEST_F(Stack, OpeningATypeWhileItsCloseAnimatesMakesASecondInstance) {
    WindowA* first = OpenNow<WindowA>(Root());
    // The close is started but no frame is run, so the first instance is still marked as closing
    // when the next open looks for one to reuse.
    auto closing = Engine::Start(Root().CloseSubwindow<WindowA>(true));
    ASSERT_TRUE(first->IsBeingClosed());
    WindowA* second = OpenNow<WindowA>(Root());
    ASSERT_TRUE(RunUntil([&] { return closing.IsCompleted(); }));
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->IsWindowActive());
    EXPECT_TRUE(second->IsWindowActive());
    EXPECT_EQ(prefabs->paths.size(), 2u);
    // The first instance has finished closing by now and the second is still visible, so this open
    // has to pick the visible one.
    WindowA* third = OpenNow<WindowA>(Root());
    EXPECT_EQ(third, second) << "re-pushed, not made again";
}

TEST_F(Stack, AWindowOpenedWithoutAnimatorOrWithOneEndsItsOpenOnlyWhenTheAnimationDid) {
    auto opening = Open<WindowA>(Root());
    int frames = 0;
    // The cap of 50 frames keeps an open that never ends from hanging the test; the upper bound
    // below then fails.
    while (!opening.IsCompleted() && frames < 50) {
        Frames(1);
        ++frames;
    }
    // Five frames of 0.05 s make up the 0.25 s, and the small margin absorbs rounding in the
    // product.
    EXPECT_GE(frames * Frame, 0.25 - 1e-9) << "the open animation lasts 0.25 s";
    EXPECT_LT(frames, 20);
}

TEST_F(Stack, AnUnknownWindowTypeFailsTheOpenAndPushesNothing) {
    // This type has no entry in the test path asset, so the resolver throws before a window is
    // created or pushed.
    auto opening = Open<CountingWindow>(Root());
    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_THROW(opening.Result(), Engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(Root().Stack().empty());
    EXPECT_FALSE(filter->IsLocked()) << "the lock is released";
}

TEST_F(Stack, ADataWindowOpenedWithoutDataFailsWithArgumentNullAndStaysStackedHidden) {
    auto opening = Open<ScoreWindow>(Root());
    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_THROW(opening.Result(), Engine::ArgumentNullException);
    // Unlike an unknown type, missing data is detected only after the window was created and
    // pushed, so the entry remains.
    ASSERT_EQ(Root().Stack().size(), 1u);
    EXPECT_TRUE(Root().Stack()[0]->CancellationSource.IsValid()) << "the next operation waits a frame";
    EXPECT_FALSE(Root().Stack()[0]->Window->IsWindowActive());
    EXPECT_FALSE(filter->IsLocked());
}

TEST_F(Stack, AnOpenWhoseOneFrameWaitANewerOperationCancelsEndsWithNoWindowAndNoLock) {
    // The in-flight entry makes the next open of this type wait a frame, and that wait gives the
    // newest open the chance to cancel it.
    auto failed = Open<ScoreWindow>(Root()); // leaves the entry in flight
    auto superseded = Engine::Start(Root().OpenSubwindow<ScoreWindow>(ScoreData(1)));
    auto newest = Engine::Start(Root().OpenSubwindow<ScoreWindow>(ScoreData(2)));
    ASSERT_TRUE(RunUntil([&] { return superseded.IsCompleted() && newest.IsCompleted(); }));
    // A superseded open completes normally with null instead of throwing, so callers have to check
    // the result.
    EXPECT_EQ(superseded.Result(), nullptr);
    ScoreWindow* window = newest.Result();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->score, 2);
    EXPECT_EQ(window->initializations, 1) << "the superseded open never reached the parameter step";
    EXPECT_FALSE(filter->IsLocked());
}

TEST_F(Stack, WrongDataIsLoggedAndTheWindowShowsWithItsPreviousState) {
    // This test provokes an error line on purpose, which TearDown would otherwise report as a
    // failure.
    expectCleanLog = false;
    auto opened = Engine::Start(Root().OpenSubwindow<ScoreWindow>(ScoreData(4)));
    ASSERT_TRUE(RunUntil([&] { return opened.IsCompleted(); }));
    ScoreWindow* score = opened.Result();
    ASSERT_NE(score, nullptr);
    // Closing first makes the next open reuse a hidden instance that already holds the score 4.
    CloseNow<ScoreWindow>(Root());
    auto wrong = Engine::Start(Root().OpenSubwindow<ScoreWindow>(OtherData()));
    ASSERT_TRUE(RunUntil([&] { return wrong.IsCompleted(); }));
    EXPECT_EQ(wrong.Result(), score);
    EXPECT_TRUE(score->IsWindowActive());
    EXPECT_EQ(score->score, 4) << "the parameter step did not run";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "ScoreWindow(Clone) of type UiTests.ScoreWindow is being called with unsupported data "
                              "UiTests.OtherData"));
}

TEST_F(Stack, DataForANoDataWindowIsIgnoredWithAWarning) {
    auto opened = Engine::Start(Root().OpenSubwindow<WindowA>(OtherData()));
    ASSERT_TRUE(RunUntil([&] { return opened.IsCompleted(); }));
    EXPECT_EQ(opened.Result()->initializations, 1);
    // The text says that the window is opened with data it cannot process and asks to check what
    // WindowA inherits from. A warning does not trip the clean-log check in TearDown, so
    // expectCleanLog stays true.
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "Окно открывается с данными, но не умеет их обрабатывать. Проверьте правильность "
                              "наследования WindowA"));
}

TEST_F(Stack, OnOpenOfAVisibleWindowAndOnCloseOfAHiddenOneReturnAtOnce) {
    WindowA* a = OpenNow<WindowA>(Root());
    int opens = 0;
    auto subscription = a->SubscribeOnOpen([&] { ++opens; });
    auto again = Engine::Start(a->OnOpen({}));
    EXPECT_TRUE(again.IsCompleted());
    a->OpenImmediate();
    // Neither the task nor the immediate variant notified subscribers, since A was visible
    // already.
    EXPECT_EQ(opens, 0);
    // Hides A, so that the OnClose below meets a window with nothing left to animate.
    Root().CloseStackImmediate();
    auto closing = Engine::Start(a->OnClose({}));
    EXPECT_TRUE(closing.IsCompleted());
    EXPECT_FALSE(a->IsBeingClosed());
}

TEST_F(Stack, ACancelledCloseAnimationClearsTheClosingFlag) {
    WindowA* a = OpenNow<WindowA>(Root());
    Engine::CancellationTokenSource cancel;
    // Called on the window itself and not through the container, so that the test owns the token
    // that cancels the animation.
    auto closing = Engine::Start(a->OnClose(cancel.Token()));
    EXPECT_TRUE(a->IsBeingClosed());
    // One frame brings the animation to 0.05 s of its 0.25 s, so the cancel lands in the middle of
    // it.
    Frames(1);
    cancel.Cancel();
    ASSERT_TRUE(RunUntil([&] { return closing.IsCompleted(); }));
    EXPECT_FALSE(a->IsBeingClosed());
}

TEST_F(Stack, ClosingATypeThatIsNotStackedHereDoesNothing) {
    OpenNow<WindowA>(Root());
    CloseNow<WindowB>(Root());
    // The order is still the 100 from A's push, so a close that finds no window must not lower it.
    EXPECT_EQ(Root().Order(), 100);
    EXPECT_FALSE(filter->IsLocked());
}

} // namespace
} // namespace UiTests
