#include "engine/sdk/SdkCallbackQueue.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <utility>

namespace Engine::Sdk {

SdkCallbackQueue::SdkCallbackQueue()
    : system(PlayerLoop::AddSystem(PlayerLoopTiming::Update, 0, [this] { RunDue(); })) {}

void SdkCallbackQueue::SetDelayFrames(int frames) {
    if (frames < 0)
        throw ArgumentOutOfRangeException("frames", "The callback delay cannot be negative.");
    delayFrames = frames;
}

void SdkCallbackQueue::Schedule(std::function<void()> callback, std::function<void()> onDropped) {
    pending.push_back(Pending{Time::frameCount() + delayFrames, std::move(callback), std::move(onDropped)});
}

void SdkCallbackQueue::DropAll() {
    std::vector<Pending> dropped = std::move(pending);
    pending.clear();
    for (Pending& entry : dropped) {
        if (!entry.onDropped)
            continue;
        try {
            entry.onDropped();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void SdkCallbackQueue::RunDue() {
    const int frame = Time::frameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& entry : pending)
        (entry.dueFrame <= frame ? due : later).push_back(std::move(entry));
    pending = std::move(later);
    for (Pending& entry : due) {
        try {
            entry.callback();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

} // namespace Engine::Sdk
