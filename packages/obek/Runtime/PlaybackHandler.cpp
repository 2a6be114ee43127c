/*
 * Lets a caller end one scheduled playback through a reusable handle. Point arms it and Cancel
 * disarms it; weak references keep it from prolonging the life of the scheduler, stack or token
 * source.
 */
#include "packages/obek/Runtime/PlaybackHandler.h"

namespace Kelmora::AudioModule {

PlaybackHandler::PlaybackHandler(std::weak_ptr<Stack> poolRef, std::weak_ptr<AudioScheduler::Core> schedulerRef)
    : poolRef(std::move(poolRef)), schedulerRef(std::move(schedulerRef)) {}

void PlaybackHandler::Point(const std::shared_ptr<Engine::CancellationTokenSource>& tokenSource) {
    tokenSourceRef = tokenSource;
    isValid = true;
}

void PlaybackHandler::Cancel() {
    if (!isValid)
        return;
    // Cleared first, so a repeated Cancel returns early and the handler is stacked once per Point.
    isValid = false;
    if (std::shared_ptr<Engine::CancellationTokenSource> tokenSource = tokenSourceRef.lock()) {
        std::shared_ptr<AudioScheduler::Core> scheduler = schedulerRef.lock();
        if (!scheduler || !ReleasePlayback(*scheduler, tokenSource))
            tokenSource->Cancel();
    }
    tokenSourceRef.reset();
    if (std::shared_ptr<Stack> stack = poolRef.lock())
        stack->push_back(shared_from_this());
}

} // namespace Kelmora::AudioModule
