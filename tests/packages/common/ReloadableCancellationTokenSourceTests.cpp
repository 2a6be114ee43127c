/*
 * Checks a holder of one replaceable cancellation source: cancelling drops the source, and
 * reloading cancels it and puts a new one in its place, optionally linked to parent tokens. The
 * tests copy a token before acting on the holder, because the token still tells what happened to a
 * source the holder no longer has. A table of cases then counts cancellations of the starting
 * token and looks at the state the holder ends in. Reloading from inside a cancellation callback
 * and moving a holder are covered separately, since both change who holds which source.
 */
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "packages/common/Runtime/CancellationTokenIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::CancellationToken;
using Engine::CancellationTokenRegistration;
using Engine::CancellationTokenSource;
using Kelmora::Common::ReloadableCancellationTokenSource;

namespace {

// A holder plus a count of how often the token it held at the start was cancelled.
struct Watched {
    // The callback captures this, so an instance must stay where it was built. A holder without a
    // source leaves the token empty and the count at 0, because reading its token would throw.
    explicit Watched(ReloadableCancellationTokenSource made) : holder(std::move(made)) {
        if (holder.IsValid()) {
            first = holder.Token();
            registration = first->Register([this] { ++firstCancellations; });
        }
    }
    ReloadableCancellationTokenSource holder;
    std::optional<CancellationToken> first;
    CancellationTokenRegistration registration;
    int firstCancellations = 0;
    CancellationTokenSource parent1;
    CancellationTokenSource parent2;
};

} // namespace

TEST(ReloadableCancellationTokenSource, ConstructorsHoldASourceOrNone) {
    EXPECT_TRUE(ReloadableCancellationTokenSource().IsValid());
    EXPECT_TRUE(ReloadableCancellationTokenSource(true).IsValid());
    EXPECT_FALSE(ReloadableCancellationTokenSource(false).IsValid());
    EXPECT_FALSE(ReloadableCancellationTokenSource::CreateCancelled().IsValid());
    EXPECT_FALSE(ReloadableCancellationTokenSource().Token().IsCancellationRequested());

    CancellationTokenSource parent;
    ReloadableCancellationTokenSource linked(parent.Token());
    ASSERT_TRUE(linked.IsValid());
    // Copied before the parent is cancelled, so the check concerns the source held at that moment.
    const CancellationToken token = linked.Token();
    parent.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    // IsValid tells whether a source is held, not whether it is still running: a source ended by
    // its parent stays in the holder.
    EXPECT_TRUE(linked.IsValid());
}

TEST(ReloadableCancellationTokenSource, ReadingTheTokenWithoutASourceIsAClearError) {
    ReloadableCancellationTokenSource empty(false);
    try {
        (void)empty.Token();
        FAIL() << "no exception";
    } catch (const Engine::InvalidOperationException& e) {
        // The message has to mention IsValid, which points the caller to the check that avoids
        // this error.
        EXPECT_NE(std::string(e.Message()).find("IsValid"), std::string::npos) << e.Message();
    }
}

TEST(ReloadableCancellationTokenSource, CancelAndReloadSupersedesThePreviousRun) {
    ReloadableCancellationTokenSource holder;
    const CancellationToken previous = holder.Token();
    holder.CancelAndReload();
    EXPECT_TRUE(previous.IsCancellationRequested());
    ASSERT_TRUE(holder.IsValid());
    const CancellationToken current = holder.Token();
    EXPECT_FALSE(current.IsCancellationRequested());
    // Tokens compare by source, so the reload must have made a new one rather than revived the
    // old.
    EXPECT_FALSE(current == previous);

    holder.Dispose();
    EXPECT_TRUE(current.IsCancellationRequested());
    EXPECT_FALSE(holder.IsValid());
    // A repeated Dispose finds no source and must do nothing.
    holder.Dispose();

    // Declared outside the block so that the token can be read after its holder has been
    // destroyed.
    CancellationToken heldByDestroyed;
    {
        ReloadableCancellationTokenSource dropped;
        heldByDestroyed = dropped.Token();
    }
    EXPECT_TRUE(heldByDestroyed.IsCancellationRequested()) << "a dropped source is cancelled first";
}

TEST(ReloadableCancellationTokenSource, EdgeCases) {
    struct Case {
        const char* name;
        std::function<ReloadableCancellationTokenSource()> make;
        std::function<void(Watched&)> act;
        bool valid;
        int firstCancellations;
        // Whether the token held at the end (when valid) is cancelled.
        bool heldTokenCancelled;
    };
    // A row makes a holder, acts on it and names the expected validity and the number of
    // cancellations of the starting token. The last field is looked at only when a source is
    // expected, so it has no effect in rows with valid set to false.
    const std::vector<Case> cases = {
        {"Cancel with none held does nothing",
         [] { return ReloadableCancellationTokenSource::CreateCancelled(); },
         [](Watched& w) { w.holder.Cancel(); }, false, 0, false},
        {"Cancel twice cancels once", [] { return ReloadableCancellationTokenSource(); },
         [](Watched& w) {
             w.holder.Cancel();
             w.holder.Cancel();
         },
         false, 1, false},
        {"CancelAndReload after CreateCancelled cancels nothing",
         [] { return ReloadableCancellationTokenSource::CreateCancelled(); },
         [](Watched& w) { w.holder.CancelAndReload(); }, true, 0, false},
        {"a linked parent ending cancels the held token, which stays held",
         [] { return ReloadableCancellationTokenSource(); },
         [](Watched& w) {
             // The reload cancels the starting token, which gives the count of 1. Cancelling
             // parent2 then ends only the replacement, which the holder keeps.
             w.holder.CancelAndReload(w.parent1.Token(), w.parent2.Token());
             w.parent2.Cancel();
         },
         true, 1, true},
        {"a source already cancelled is dropped without a second cancellation",
         [] { return ReloadableCancellationTokenSource(); },
         [](Watched& w) {
             w.holder.CancelAndReload(std::vector<CancellationToken>{w.parent1.Token()});
             const CancellationToken held = w.holder.Token();
             int runs = 0;
             // Counts callbacks on the replacement token, which the starting token's counter
             // doesn't see.
             CancellationTokenRegistration counting = held.Register([&runs] { ++runs; });
             w.parent1.Cancel();
             // The parent has already ended this source and run the callback once. Cancel now only
             // drops the source, so runs stays at 1.
             w.holder.Cancel();
             EXPECT_EQ(runs, 1);
         },
         false, 1, false},
        {"CancelAndReload with no tokens holds an unlinked source",
         [] { return ReloadableCancellationTokenSource(); },
         [](Watched& w) { w.holder.CancelAndReload(std::vector<CancellationToken>{}); }, true, 1, false},
        {"CancelAndReload linked to an ended token holds an ended source",
         [] { return ReloadableCancellationTokenSource(false); },
         [](Watched& w) { w.holder.CancelAndReload(CancellationToken(true), CancellationToken::None()); },
         true, 0, true},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so no source, parent or count carries over.
        Watched watched(c.make());
        c.act(watched);
        EXPECT_EQ(watched.holder.IsValid(), c.valid) << c.name;
        EXPECT_EQ(watched.firstCancellations, c.firstCancellations) << c.name;
        // Asks the holder again because reading a token without a source throws, and a failed
        // EXPECT above doesn't stop the loop.
        if (c.valid && watched.holder.IsValid()) {
            EXPECT_EQ(watched.holder.Token().IsCancellationRequested(), c.heldTokenCancelled) << c.name;
        }
    }
}

TEST(ReloadableCancellationTokenSource, ASourceReloadedFromItsOwnCallbackIsSupersededToo) {
    ReloadableCancellationTokenSource holder;
    std::optional<CancellationToken> reloadedInCallback;
    // Runs while the outer reload is cancelling the old source. The inner reload then installs a
    // second source, and its token is kept for the check below.
    CancellationTokenRegistration reloadOnCancel = holder.Token().Register([&] {
        holder.CancelAndReload();
        reloadedInCallback = holder.Token();
    });
    holder.CancelAndReload();
    ASSERT_TRUE(reloadedInCallback.has_value());
    // The outer reload goes on after the callback and must cancel the second source as well before
    // it installs a third. Otherwise work started from the callback would run on with nobody able
    // to cancel it.
    EXPECT_TRUE(reloadedInCallback->IsCancellationRequested());
    ASSERT_TRUE(holder.IsValid());
    EXPECT_FALSE(holder.Token().IsCancellationRequested());
}

TEST(ReloadableCancellationTokenSource, MovingHandsTheSourceOver) {
    ReloadableCancellationTokenSource from;
    const CancellationToken token = from.Token();
    ReloadableCancellationTokenSource to(std::move(from));
    // Reading a moved-from holder is intended here: the move must leave it without a source, or
    // two holders would control the same one.
    EXPECT_FALSE(from.IsValid());
    EXPECT_TRUE(to.IsValid());
    EXPECT_FALSE(token.IsCancellationRequested());

    ReloadableCancellationTokenSource replaced;
    const CancellationToken replacedToken = replaced.Token();
    // Assignment cancels the source the target held before taking the new one. The moved source
    // itself must stay uncancelled.
    replaced = std::move(to);
    EXPECT_TRUE(replacedToken.IsCancellationRequested());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(replaced.Token() == token);
}

TEST(CancellationTokenIds, KeepTheirValues) {
    // Pins the numeric values, so a renumbering fails here.
    EXPECT_EQ(static_cast<std::int32_t>(Kelmora::Common::CancellationTokenIds::Session), 0);
    EXPECT_EQ(static_cast<std::int32_t>(Kelmora::Common::CancellationTokenIds::Stage), 1);
}
