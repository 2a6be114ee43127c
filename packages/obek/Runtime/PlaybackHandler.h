#pragma once

#include "packages/obek/Runtime/AudioScheduler.h"

#include "engine/core/CancellationTokenSource.h"

#include <memory>
#include <vector>

namespace Kelmora::AudioModule {

// The handler of one scheduled playback. Cancel ends the playback's bookkeeping once: its record leaves
// the cue's list, its source returns to the pool and its waits end quietly (the sound already handed to
// the source plays on); the handler then waits on the scheduler's stack for reuse. A handler whose
// playback already ended only goes back to the stack. After the scheduler is gone it does nothing more.
class PlaybackHandler : public IAudioScheduler::IPlaybackHandler,
                        public std::enable_shared_from_this<PlaybackHandler> {
public:
    using Stack = std::vector<std::shared_ptr<PlaybackHandler>>;

    PlaybackHandler(std::weak_ptr<Stack> poolRef, std::weak_ptr<AudioScheduler::Core> schedulerRef);

    void Cancel() override;
    bool IsValid() const { return isValid; }

    // Scheduler side: hands the handler out for the playback of that token source.
    void Point(const std::shared_ptr<Engine::CancellationTokenSource>& tokenSource);

private:
    std::weak_ptr<Stack> poolRef;
    std::weak_ptr<AudioScheduler::Core> schedulerRef;
    std::weak_ptr<Engine::CancellationTokenSource> tokenSourceRef;
    bool isValid = false;
};

bool ReleasePlayback(AudioScheduler::Core& core, const std::shared_ptr<Engine::CancellationTokenSource>& tokenSource);

} // namespace Kelmora::AudioModule
