/*
 * Checks how a progress sink is divided among weighted children and how their values arrive at the
 * root. A recording root stores each progress value, text, animation target and token it receives,
 * and the tests compare those records with ranges worked out by hand. Sequential children fill
 * adjoining ranges, while parallel children are averaged. Splits nest, so a value is mapped once
 * per level on its way up.
 */
#include "Scripts/Loading/Progress/FromToLoadingProgress.h"
#include "Scripts/Loading/Progress/ParallelSegment.h"
#include "Scripts/Loading/Progress/SequentialSegment.h"
#include "tests/Scripts/Loading/RecordingProgress.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Game::Loading::ILoadingProgress;
using LoadingTests::RecordingProgress;

namespace {

// Gives access to the range of a segment. The cast throws std::bad_cast if the sink is of another
// type. The reference is good only while the segment lives, so callers use it within the same
// expression.
const ILoadingProgress::FromToLoadingProgress& Child(const std::shared_ptr<ILoadingProgress>& sink) {
    return dynamic_cast<const ILoadingProgress::FromToLoadingProgress&>(*sink);
}

TEST(LoadingProgress, SequentialWeightsTileTheRangeInSinglePrecision) {
    RecordingProgress root;
    auto split = root.SplitSequential({75, 12, 12});
    // The weights add up to 99, so the inner bounds are 75 / 99 and 87 / 99.
    const float bounds[][2] = {{0.0f, 0.7575758f}, {0.7575758f, 0.8787879f}, {0.8787879f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Child(split->GetSegment(i)).From(), bounds[i][0]) << "segment " << i;
        EXPECT_FLOAT_EQ(Child(split->GetSegment(i)).To(), bounds[i][1]) << "segment " << i;
    }
    // Compared exactly, unlike the bounds above: the end of one segment and the start of the next
    // must be the same float, not merely close.
    EXPECT_EQ(Child(split->GetSegment(0)).To(), Child(split->GetSegment(1)).From())
        << "no gap between segments";
}

TEST(LoadingProgress, SequentialChildrenMapTheirClampedProgressIntoTheirRange) {
    RecordingProgress root;
    auto split = root.SplitSequential({1, 1});
    split->GetSegment(1)->SetProgress(0.5f);
    split->GetSegment(0)->SetProgress(2.0f);
    split->GetSegment(0)->SetProgress(-1.0f);
    // Segment 1 covers 0.5 to 1, so 0.5 becomes 0.75. Segment 0 covers 0 to 0.5: 2 is clamped to 1
    // and gives 0.5, and -1 is clamped to 0. The root receives the falling values too, as nothing
    // on this path holds progress back.
    EXPECT_EQ(root.progress, (std::vector<float>{0.75f, 0.5f, 0.0f}));
    EXPECT_EQ(Child(split->GetSegment(0)).Value(), 0.0f) << "stored clamped";
    EXPECT_EQ(Child(split->GetSegment(1)).GetAbsProgress(3.0f), 1.0f);
}

TEST(LoadingProgress, ParallelSplitsReportThePlainMeanOfTheirChildren) {
    RecordingProgress root;
    auto split = root.SplitParallel({3, 1});
    // A parallel child's range starts at 0 and is as long as its share of the weights, here 3 / 4.
    // The mean uses the children's own progress instead: (1 + 0) / 2 = 0.5.
    EXPECT_FLOAT_EQ(Child(split->GetSegment(0)).To(), 0.75f);
    EXPECT_FLOAT_EQ(Child(split->GetSegment(1)).From(), 0.0f);
    split->GetSegment(1)->SetProgress(0.0f);
    split->GetSegment(0)->SetProgress(1.0f);
    EXPECT_EQ(root.progress, (std::vector<float>{0.0f, 0.5f}))
        << "not 0.75: the weights do not enter the mean";
}

TEST(LoadingProgress, AnimationsAreMappedAndKeepTheirToken) {
    RecordingProgress root;
    Engine::CancellationTokenSource source;
    auto split = root.SplitSequential({1, 3});
    // The returned task is never started here, so the target and the token have to reach the root
    // during the call itself. Segment 1 covers 0.25 to 1, which maps 0.5 to 0.25 + 0.5 * 0.75 =
    // 0.625.
    Engine::Task<void> animation = split->GetSegment(1)->AnimateProgress(0.5f, source.Token());
    ASSERT_EQ(root.animated.size(), 1u);
    EXPECT_FLOAT_EQ(root.animated[0], 0.625f);
    EXPECT_EQ(root.tokens[0], source.Token());
    auto parallel = root.SplitParallel({1, 1});
    Engine::Task<void> mean = parallel->GetSegment(0)->AnimateProgress(1.0f, source.Token());
    // The sibling is still at 0, so the animation aims at the mean (1 + 0) / 2.
    EXPECT_FLOAT_EQ(root.animated[1], 0.5f);
}

TEST(LoadingProgress, TextsReachTheRootUnchangedThroughNestedSplits) {
    RecordingProgress root;
    auto leaf = root.SplitSequential({1, 1})->GetSegment(1)->SplitParallel({2, 5})->GetSegment(0);
    leaf->UpdateText("Загружаем ресурсы");
    EXPECT_EQ(root.texts, std::vector<std::string>{"Загружаем ресурсы"});
}

TEST(LoadingProgress, ANestedChildKeepsTheSplitsAboveItAlive) {
    RecordingProgress root;
    // Both splits are temporaries, so after this statement the leaf alone can keep them. Its range
    // is the upper half of the upper half, 0.75 to 1, which is why progress 0 arrives as 0.75.
    std::shared_ptr<ILoadingProgress> leaf =
        root.SplitSequential({1, 1})->GetSegment(1)->SplitSequential({1, 1})->GetSegment(1);
    leaf->SetProgress(1.0f);
    EXPECT_EQ(root.progress, std::vector<float>{1.0f});
    leaf->SetProgress(0.0f);
    EXPECT_EQ(root.progress.back(), 0.75f);
}

TEST(LoadingProgress, WeightsWithoutAPositiveSumAreRefused) {
    RecordingProgress root;
    // The sums are 0, 0, 0, 0 and -1. The last two lists show that a positive weight among them is
    // not enough.
    const std::vector<std::vector<int>> bad = {{}, {0}, {0, 0}, {1, -1}, {-3, 2}};
    for (const auto& weights : bad) {
        EXPECT_THROW(root.SplitSequential(weights), Engine::ArgumentException)
            << weights.size() << " weights";
        EXPECT_THROW(root.SplitParallel(weights), Engine::ArgumentException) << weights.size() << " weights";
    }
    EXPECT_TRUE(root.progress.empty());
}

TEST(LoadingProgress, ASegmentOutsideTheWeightsIsAnIndexError) {
    RecordingProgress root;
    // Two weights give the indices 0 and 1, so 2 is the first one past the end.
    auto split = root.SplitSequential({1, 2});
    EXPECT_THROW(split->GetSegment(2), Engine::IndexOutOfRangeException);
    EXPECT_THROW(split->GetSegment(-1), Engine::IndexOutOfRangeException);
}

} // namespace
