/*
 * Drives a locker directly, with a real door keeper and a recording handler, and counts how often
 * the handler is locked and unlocked while two holds overlap.
 */
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/ping-service/ReloadingLocker.h"
#include "tests/packages/ping-service/PingFakes.h"

#include <gtest/gtest.h>

using PingTests::RecordingErrorHandler;

TEST(ReloadingLocker, TwoHoldsLockTheHandlerOnceAndUnlockItWithTheLastRelease) {
    auto handler = std::make_shared<RecordingErrorHandler>();
    Kelmora::PingService::ReloadingLocker locker(std::make_shared<Kelmora::Common::Lockable::DoorKeeper>(), handler);
    auto first = locker.Lock();
    auto second = locker.Lock();
    EXPECT_EQ(handler->locks, 1);
    first->Dispose();
    EXPECT_EQ(handler->unlocks, 0);
    second->Dispose();
    EXPECT_EQ(handler->unlocks, 1);
    // Destroying a hold that was already disposed must not unlock again.
    second.reset();
    EXPECT_EQ(handler->unlocks, 1);
}
