#pragma once

#include "engine/core/PlayerLoopSystemHandle.h"

#include <functional>
#include <vector>

namespace Engine::Sdk {

// Raises a stand-in's callbacks on the main thread the way a native SDK hands them back: from a
// player-loop system in the frame update, `DelayFrames()` frames after they were scheduled (1 by
// default), in the order they were scheduled. A callback scheduled while the queue runs waits for its
// own frame; one that throws is logged and the others still run.
class SdkCallbackQueue {
public:
    SdkCallbackQueue();
    SdkCallbackQueue(const SdkCallbackQueue&) = delete;
    SdkCallbackQueue& operator=(const SdkCallbackQueue&) = delete;

    // 0 raises the callback in the update of the frame it was scheduled in (or of the next frame, when
    // that update has already run). Throws ArgumentOutOfRangeException below 0.
    void SetDelayFrames(int frames);
    int DelayFrames() const { return delayFrames; }

    // `onDropped` runs instead of `callback` when the queue is dropped before the callback's frame came.
    void Schedule(std::function<void()> callback, std::function<void()> onDropped = {});
    std::size_t PendingCount() const { return pending.size(); }
    // Drops every pending callback, running their onDropped in scheduling order.
    void DropAll();

private:
    struct Pending {
        int dueFrame;
        std::function<void()> callback;
        std::function<void()> onDropped;
    };
    void RunDue();

    std::vector<Pending> pending;
    int delayFrames = 1;
    PlayerLoopSystemHandle system;
};

} // namespace Engine::Sdk
