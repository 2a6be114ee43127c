/*
 * Checks that an event calls its handlers in subscription order and stays consistent when they
 * change it in mid-raise. Subscribe returns a handle that owns the subscription: disposing,
 * destroying or overwriting the handle removes the handler, so each test keeps its handles for as
 * long as the handlers should run. Handlers log to local lists or add distinct amounts to a
 * counter, so the result shows which ran and in what order. The later tests remove handlers, clear
 * or destroy the event, throw and raise again from inside a handler.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Event;
using Engine::EventSubscription;

TEST(Event, InvokesHandlersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    auto first =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    auto second =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, EveryHandlerReceivesTheSameByValueArgument) {
    Event<std::string> event;
    std::vector<std::string> seen;
    // This handler moves its argument away, so each handler needs its own copy; with a shared one
    // the second would see an emptied string.
    auto first = event.Subscribe([&](std::string s) { seen.push_back(std::move(s)); });
    auto second = event.Subscribe([&](std::string s) { seen.push_back(std::move(s)); });
    event.Invoke("text");
    EXPECT_EQ(seen, (std::vector<std::string>{"text", "text"}));
}

TEST(Event, DisposeAndDestructorUnsubscribe) {
    Event<> event;
    int calls = 0;
    auto kept = event.Subscribe([&] { ++calls; });
    {
        // Its handle ends with the block, so the 10 is never added.
        auto scoped = event.Subscribe([&] { calls += 10; });
        EXPECT_TRUE(scoped.IsSubscribed());
    }
    kept.Dispose();
    kept.Dispose();
    event.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.HandlerCount(), 0u);
    EXPECT_FALSE(kept.IsSubscribed());
}

TEST(Event, HandlerRemovedDuringRaiseBeforeItsTurnIsNotCalled) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared before the first handler so that the handler can capture it, then assigned once the
    // second subscription exists.
    EventSubscription second;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        second.Dispose();
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    auto third = event.Subscribe([&] { calls.push_back("third"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, HandlerMayUnsubscribeItselfWhileRunning) {
    Event<> event;
    auto owned = std::make_shared<int>(0);
    EventSubscription self;
    // The handler's captures are released by its own Dispose; it must still finish safely.
    self = event.Subscribe([&self, owned] {
        self.Dispose();
        ++*owned;
    });
    event.Invoke();
    // The handler removed itself in the first raise, so this one finds nobody and the count stays
    // at 1.
    event.Invoke();
    EXPECT_EQ(*owned, 1);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, HandlerSubscribedDuringRaiseWaitsForTheNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    std::vector<EventSubscription> added;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        // The handle is stored because a discarded one would unsubscribe the new handler at once.
        added.push_back(event.Subscribe([&] { calls.push_back("late"); }));
    });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Destroying the stored handles removes the late handler, which leaves probe alone for the
    // next raise.
    added.clear();
    first.Dispose();
    auto probe = event.Subscribe([&] { calls.push_back("probe"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"probe"}));
}

TEST(Event, ClearDuringRaiseStopsTheRemainingHandlers) {
    Event<> event;
    int later = 0;
    // Clearing in mid-raise also cuts off handlers that have not had their turn, and their handles
    // then report themselves as unsubscribed.
    auto first = event.Subscribe([&] { event.Clear(); });
    auto second = event.Subscribe([&] { ++later; });
    event.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(event.HandlerCount(), 0u);
    EXPECT_FALSE(second.IsSubscribed());
}

TEST(Event, SubscriptionOutlivingTheEventIsInert) {
    EventSubscription subscription;
    {
        Event<int> event;
        subscription = event.Subscribe([](int) {});
        EXPECT_TRUE(subscription.IsSubscribed());
    }
    EXPECT_FALSE(subscription.IsSubscribed());
    // The event is gone, so this must do nothing rather than reach into freed memory.
    subscription.Dispose();
}

TEST(Event, HandlerMayDestroyTheEventDuringItsRaise) {
    auto event = std::make_unique<Event<>>();
    int after = 0;
    // Destroys the event while its own Invoke is on the call stack. After this handler returns,
    // Invoke may not touch the event's members and must skip the handlers that remain.
    auto first = event->Subscribe([&] { event.reset(); });
    auto second = event->Subscribe([&] { ++after; });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(second.IsSubscribed());
}

TEST(Event, HandlerExceptionReachesTheCallerAndLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    EventSubscription thrower = event.Subscribe([] { throw std::runtime_error("boom"); });
    auto counter = event.Subscribe([&] { ++calls; });
    // The exception ends the raise on the spot, so the counter behind the thrower is not reached;
    // once the thrower is gone, raising works normally.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, 0);
    thrower.Dispose();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(Event, NestedRaiseSeesTheCurrentHandlers) {
    Event<int> event;
    std::vector<int> calls;
    auto first = event.Subscribe([&](int depth) {
        calls.push_back(depth);
        // Only the outer raise nests another, which ends the recursion.
        if (depth == 0) {
            event.Invoke(1);
        }
    });
    auto second = event.Subscribe([&](int depth) { calls.push_back(10 + depth); });
    event.Invoke(0);
    // The outer raise logs 0, then the nested one runs both handlers and logs 1 and 11, and only
    // then does the outer raise reach the second handler and log 10.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
}

TEST(EventSubscription, MovingTransfersOwnershipOfTheHandler) {
    Event<> event;
    int calls = 0;
    auto original = event.Subscribe([&] { ++calls; });
    EventSubscription moved(std::move(original));
    original.Dispose(); // a moved-from handle owns nothing
    event.Invoke();
    EXPECT_EQ(calls, 1);

    auto other = event.Subscribe([&] { calls += 100; });
    moved = std::move(other); // the handler moved over is replaced, so it unsubscribes
    event.Invoke();
    // 1 from the earlier raise plus 100 from the handler moved in; had the replaced one stayed
    // subscribed, the total would be 102.
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(Event, MovedEventKeepsItsHandlers) {
    Event<> source;
    int calls = 0;
    auto subscription = source.Subscribe([&] { ++calls; });
    Event<> target(std::move(source));
    target.Invoke();
    // The handlers left with the move, so raising the moved-from event calls nobody.
    source.Invoke();
    EXPECT_EQ(calls, 1);
    // The handle was issued by the source but must now remove the handler from the target.
    subscription.Dispose();
    EXPECT_EQ(target.HandlerCount(), 0u);
}
