/*
 * Drives the loading controller and its view through guards, progress values, animations and
 * misuse, on a clock that moves only when a test runs frames. Showing the screen returns a guard,
 * and the screen stays up until the last guard is disposed. Progress and animations need a held
 * screen, while a text also shows the bar without one. Animations take 0.5 s, or four frames, so
 * six frames are enough to outlast one.
 */
#include "tests/Scripts/Loading/LoadingScreenScenario.h"

#include "Scripts/Loading/Progress/FromToLoadingProgress.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace {

using Game::Loading::ILoadingProgress;
using Game::Loading::LoadingProgressDisposableGuard;

// Adds nothing to the scenario; it gives these tests a suite name of their own.
class LoadingUIControllerTest : public LoadingTests::LoadingScreenScenario {};

TEST_F(LoadingUIControllerTest, TheScreenStartsHiddenWithTheHintLabelHiddenForGood) {
    EXPECT_FALSE(CanvasEnabled());
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(hint->gameObject().activeSelf());
    EXPECT_FALSE(controller->IsLoading());
}

TEST_F(LoadingUIControllerTest, NestedGuardsShowTheScreenOnceAndHideItWithTheOuterOne) {
    LoadingProgressDisposableGuard outer = controller->ShowLoadingScreen();
    EXPECT_TRUE(CanvasEnabled());
    // The value serves as a marker: showing the screen resets the bar, so a second reset would be
    // visible as 0.
    controller->SetProgress(0.4f);
    LoadingProgressDisposableGuard inner = controller->ShowLoadingScreen();
    EXPECT_FLOAT_EQ(Bar(), 0.4f) << "a second guard does not show (and reset) the screen again";
    inner.Dispose();
    EXPECT_TRUE(CanvasEnabled());
    EXPECT_TRUE(controller->IsLoading());
    outer.Dispose();
    EXPECT_FALSE(CanvasEnabled());
    EXPECT_FALSE(controller->IsLoading());
}

TEST_F(LoadingUIControllerTest, DisposingAGuardTwiceChangesNothing) {
    LoadingProgressDisposableGuard outer = controller->ShowLoadingScreen();
    LoadingProgressDisposableGuard inner = controller->ShowLoadingScreen();
    inner.Dispose();
    // If the repeated call released the screen again, it would use up the outer guard's hold and
    // hide the screen too early.
    inner.Dispose();
    EXPECT_TRUE(CanvasEnabled()) << "the outer guard still holds the screen";
    // The hold passes to the new guard, so disposing the old one must not release it and disposing
    // the new one must.
    LoadingProgressDisposableGuard moved = std::move(outer);
    outer.Dispose();
    EXPECT_TRUE(CanvasEnabled()) << "a moved-from guard holds nothing";
    moved.Dispose();
    EXPECT_FALSE(CanvasEnabled());
}

TEST_F(LoadingUIControllerTest, TheBarNeverMovesBackButHideAndResetPutItToZero) {
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    controller->UpdateText("Загружаем ресурсы");
    controller->SetProgress(0.4f);
    controller->SetProgress(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    // Only after a reset may the bar show less than before. The later value 0.6 shows that it can
    // rise again from zero.
    ui->LoadingBar()->Reset();
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    controller->SetProgress(0.6f);
    ui->LoadingBar()->Hide();
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_FALSE(BarShown());
}

TEST_F(LoadingUIControllerTest, LoadingSegmentsSplitAtTheAnimatedProgress) {
    // The segments can be fetched before a screen is shown. Setting progress through them reaches
    // the controller, which is why the guard is taken before SetProgress.
    auto segments = controller->GetLoadingSegments();
    const float to[] = {0.7575758f, 0.8787879f, 1.0f};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(dynamic_cast<ILoadingProgress::FromToLoadingProgress&>(*segments->GetSegment(i)).To(),
                        to[i]);
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    segments->GetSegment(1)->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(Bar(), 0.8181818f) << "75 / 99 + 6 / 99";
}

TEST_F(LoadingUIControllerTest, FakeProgressReachesTheAnimatedProgressOverTheCurvesLastKey) {
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    ASSERT_FLOAT_EQ(settings->AnimationDuration(), 0.5f);
    Engine::TaskHandle<void> fake = Engine::Start(controller->AnimateFakeProgress({}));
    std::vector<float> bar;
    // The bar is read after each frame of 0.125 s, so index 2 stands for 0.375 s and index 3 for
    // 0.5 s.
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        bar.push_back(Bar());
    }
    ASSERT_EQ(bar.size(), 5u);
    for (std::size_t i = 1; i < bar.size(); ++i)
        EXPECT_GE(bar[i], bar[i - 1]);
    EXPECT_LT(bar[2], 0.75f) << "still on the way after 0.375 s";
    EXPECT_FLOAT_EQ(bar[3], 0.75f) << "there after 0.5 s";
    // One more frame is run before the task is checked, so the test does not demand that it
    // completes in the very frame in which the bar arrives.
    Frames(1);
    EXPECT_TRUE(fake.IsCompletedSuccessfully());
}

TEST_F(LoadingUIControllerTest, ANewerAnimationOrAResetStopsTheRunningOne) {
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    Engine::TaskHandle<void> first = Engine::Start(controller->AnimateProgress(1.0f, {}));
    Frames(2);
    const float reached = Bar();
    // The second animation aims at the value the bar already has. If the first one were still
    // running towards 1, the bar would leave that value during the next six frames.
    Engine::TaskHandle<void> second = Engine::Start(controller->AnimateProgress(reached, {}));
    EXPECT_EQ(Engine::Tweens::RunningCount(ui->TweenId()), 1) << "the first animation was stopped";
    Frames(6);
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "a stopped animation ends its wait quietly";
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Bar(), reached);

    Engine::TaskHandle<void> third = Engine::Start(controller->AnimateProgress(1.0f, {}));
    Frames(1);
    // The reset comes after one frame, with the animation under way. Six more frames would carry
    // the bar to 1 if it were still running.
    ui->ResetProgress();
    Frames(6);
    EXPECT_FLOAT_EQ(Bar(), 0.0f) << "the reset stopped it";
    EXPECT_TRUE(third.IsCompletedSuccessfully());

    Engine::CancellationTokenSource cancel;
    Engine::TaskHandle<void> fourth = Engine::Start(controller->AnimateProgress(1.0f, cancel.Token()));
    Frames(1);
    cancel.Cancel();
    // Two frames pass before the position is noted, so the cancellation may take effect on a
    // frame. The four after that would expose any further movement.
    Frames(2);
    const float stopped = Bar();
    Frames(4);
    EXPECT_TRUE(fourth.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Bar(), stopped) << "the token stopped it where it was";
    EXPECT_LT(stopped, 1.0f);
}

// Pairs the name of a call, which selects the branch in the loop below, with the exact error it
// must log.
struct MisuseCase {
    const char* call;
    const char* error;
};

TEST_F(LoadingUIControllerTest, MisuseWithoutAScreenLogsItsErrorAndChangesNothing) {
    const MisuseCase cases[] = {
        {"SetProgress", "Попытка обновить загрузку когда LoadingScreen не был показан"},
        {"AnimateProgress", "Попытка показать анимацию загрузки когда LoadingScreen не был показан"},
        {"HideLoadingBar", "Попытка скрыть загрузку когда LoadingScreen не был показан"},
    };
    // Shows the bar although no screen is held. Without this, a bar that is still visible could
    // not prove that HideLoadingBar changed nothing.
    controller->UpdateText("bar shown");
    for (const MisuseCase& c : cases) {
        // The log is emptied for each case, so the comparison below demands exactly one error and
        // none left over from the case before.
        log->lines.clear();
        const std::string call = c.call;
        if (call == "SetProgress") {
            controller->SetProgress(0.5f);
        } else if (call == "AnimateProgress") {
            Engine::TaskHandle<void> done = Engine::Start(controller->AnimateProgress(0.5f, {}));
            EXPECT_TRUE(done.IsCompletedSuccessfully()) << "a completed task";
        } else {
            controller->HideLoadingBar();
        }
        // The frames run before the checks, so an animation started by mistake would have moved
        // the bar from 0 by then.
        Frames(6);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << call;
        EXPECT_FLOAT_EQ(Bar(), 0.0f) << call;
        EXPECT_TRUE(BarShown()) << call;
        EXPECT_FALSE(CanvasEnabled()) << call;
    }
}

TEST_F(LoadingUIControllerTest, ShowLoadingBarWhileAScreenIsHeldDoesNothing) {
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    controller->SetProgress(0.4f);
    // Removes whatever was logged while the screen was being shown, so the last check covers
    // ShowLoadingBar alone.
    log->lines.clear();
    controller->ShowLoadingBar();
    EXPECT_FLOAT_EQ(Bar(), 0.4f) << "no reset";
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(LoadingUIControllerTest, TextsShowTheBarAndNoTextAppearsAnywhere) {
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    EXPECT_FALSE(BarShown());
    controller->UpdateText("anything");
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(hint->text(), "");
    EXPECT_FALSE(hint->gameObject().activeSelf());
    // The whole scene is searched and not just the hint label, so the text cannot have ended up in
    // another one.
    for (Engine::UI::TextLabel* label : Engine::GameObject::FindObjectsOfType<Engine::UI::TextLabel>(true))
        EXPECT_EQ(label->text().find("anything"), std::string::npos);
    controller->HideLoadingBar();
    EXPECT_FALSE(BarShown());
}

TEST_F(LoadingUIControllerTest, TheBackgroundImageIsDisabledOnceTheScreenFirstHides) {
    EXPECT_TRUE(back->enabled());
    LoadingProgressDisposableGuard first = controller->ShowLoadingScreen();
    // Showing the screen leaves the image alone; it is the first hide that disables it.
    EXPECT_TRUE(back->enabled());
    first.Dispose();
    EXPECT_FALSE(back->enabled());
    LoadingProgressDisposableGuard second = controller->ShowLoadingScreen();
    EXPECT_TRUE(CanvasEnabled());
    EXPECT_FALSE(back->enabled()) << "nothing enables it again";
}

TEST_F(LoadingUIControllerTest, HidingTheScreenHidesTheBarAndDisablingTheViewStopsItsAnimation) {
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    controller->UpdateText("x");
    Engine::TaskHandle<void> running = Engine::Start(controller->AnimateProgress(1.0f, {}));
    Frames(1);
    ui->gameObject().SetActive(false);
    // Checked without running a frame, so the animation has to be stopped by the deactivation
    // itself and not on the next update.
    EXPECT_EQ(Engine::Tweens::RunningCount(ui->TweenId()), 0);
    // The view is made active again before the guard is disposed, so the hide that follows runs on
    // an active view.
    ui->gameObject().SetActive(true);
    guard.Dispose();
    EXPECT_FALSE(BarShown());
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    // The waiting task gets a frame to finish. An animation stopped by disabling the view must end
    // its wait as a success, not leave it hanging or failed.
    Frames(1);
    EXPECT_TRUE(running.IsCompletedSuccessfully());
}

} // namespace
