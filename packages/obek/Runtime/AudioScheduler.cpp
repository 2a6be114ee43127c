/*
 * Runs sound effects as one-shots: Schedule applies the limit and the chance, takes a pooled
 * source and a record, and starts coroutines that share one cancellation token. CompletionWait
 * ends the playback when the clip's time is up; for spatial cues SpatialLoop adjusts the volume
 * each frame. The state lives in Core, held by the coroutines through shared_ptr and by handlers
 * through weak_ptr, so a wait that resumes after the scheduler is gone still finds it. Clip end,
 * handler, eviction and Dispose each release the token source first, which stops both coroutines.
 */
#include "packages/obek/Runtime/AudioScheduler.h"

#include "packages/obek/Runtime/PlaybackHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Random.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>

namespace Kelmora::AudioModule {

// A record moves from its cue's list to playbackDataPool when its playback ends, and back into a
// list when Schedule reuses it. The map is keyed by the cue's address; each record also shares
// ownership of its cue.
struct AudioScheduler::Core {
    std::shared_ptr<SfxSourcePool> sfxSourcePool;
    std::shared_ptr<Spatial::SpatialAudio2D> spatialAudio;
    std::map<const Cue::SfxCue*, std::vector<std::shared_ptr<PlaybackData>>> playingSources;
    std::vector<std::shared_ptr<PlaybackData>> playbackDataPool;
    std::shared_ptr<PlaybackHandler::Stack> playbackHandlerPool = std::make_shared<PlaybackHandler::Stack>();

    // Takes the record out of its cue's list; false when it was not there.
    bool Unlist(const std::shared_ptr<PlaybackData>& record) {
        auto list = playingSources.find(record->cue.get());
        if (list == playingSources.end())
            return false;
        auto found = std::find(list->second.begin(), list->second.end(), record);
        if (found == list->second.end())
            return false;
        list->second.erase(found);
        return true;
    }

    // Back to the pool with its source; the record is free for the next playback.
    void Recycle(const std::shared_ptr<PlaybackData>& record) {
        // Callers must have released the token source and unlisted the record, or a coroutine of
        // the old playback could act on the next one.
        playbackDataPool.push_back(record);
        // A destroyed source is skipped: its pointer may no longer be read.
        if (record->source)
            sfxSourcePool->Despawn(record->pooled);
        record->source = nullptr;
        record->pooled = nullptr;
    }

    // Ends the playback whose token source is `tokenSource`, if it is still listed.
    bool Release(const std::shared_ptr<Engine::CancellationTokenSource>& tokenSource) {
        // Searches by token source rather than by record because records are reused while every
        // playback gets a new token source; a stale handler therefore matches nothing and gets
        // false.
        for (auto& entry : playingSources) {
            for (const auto& record : entry.second) {
                if (record->cancellationTokenSource != tokenSource)
                    continue;
                // Unlist erases the element that `record` refers to, so a copy has to keep the
                // data alive. The erase also invalidates the loop's iterators, hence the immediate
                // return.
                std::shared_ptr<PlaybackData> held = record;
                held->ReleaseTokenSource();
                Unlist(held);
                Recycle(held);
                return true;
            }
        }
        return false;
    }
};

namespace {

using PlaybackData = AudioScheduler::PlaybackData;
using Core = AudioScheduler::Core;

// Parameters are taken by value because the coroutine outlives the call that started it. The
// emitter stays where the sound was scheduled.
Engine::Task<void> SpatialLoop(std::shared_ptr<Core> core, std::shared_ptr<PlaybackData> record,
                               Engine::Vector2 emitter, float volume, Engine::CancellationToken token) {
    // Copied out of the record, which may be serving another playback by the time this loop wakes
    // up.
    const std::shared_ptr<Cue::SfxCue> cue = record->cue;
    const Engine::Ref<Engine::AudioSource> source = record->source;
    while (!token.IsCancellationRequested()) {
        Engine::AudioSource* playing = source.Get();
        if (playing != nullptr) {
            float spatialVolume = 0.0f;
            const bool audible =
                core->spatialAudio->CalculateSpatialVolume(emitter, cue->SpatialSettings(), volume, spatialVolume);
            if (audible) {
                if (playing->mute())
                    playing->SetMute(false);
                playing->SetVolume(spatialVolume);
            } else {
                // Muted, not stopped: the one-shot keeps running and is heard at the right point
                // if the listener comes back into range.
                playing->SetMute(true);
            }
        }
        try {
            co_await Engine::Yield(Engine::PlayerLoopTiming::Update, token);
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
    }
}

Engine::Task<void> CompletionWait(std::shared_ptr<Core> core, std::shared_ptr<PlaybackData> record,
                                  std::shared_ptr<Engine::AudioClip> clip, Engine::CancellationToken token) {
    // The delay takes whole milliseconds: a 1.5 s clip waits 1500, and a negative length counts as
    // 0.
    const int milliseconds = static_cast<int>(std::lround(std::max(clip->length(), 0.0f) * 1000.0f));
    try {
        co_await Engine::Delay(milliseconds, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
    } catch (const Engine::OperationCanceledException&) {
        // Whoever cancelled has taken over the record, so it must not be touched here.
        co_return;
    }
    // Also ends the spatial loop, which waits on the same token.
    record->ReleaseTokenSource();
    if (core->Unlist(record)) {
        core->Recycle(record);
        co_return;
    }
    if (Engine::AudioSource* source = record->source.Get())
        source->Stop();
    Engine::Debug::LogFormat(Engine::LogType::Error, "{0} доиграл, но уже не найден в {1}", clip->name(),
                             AudioScheduler::playingSourcesName);
}

} // namespace

// Cancelling comes before disposing so that waiting coroutines are told to stop. The reset makes a
// second call do nothing.
void AudioScheduler::PlaybackData::ReleaseTokenSource() {
    if (!cancellationTokenSource)
        return;
    cancellationTokenSource->Cancel();
    cancellationTokenSource->Dispose();
    cancellationTokenSource.reset();
}

AudioScheduler::AudioScheduler(std::shared_ptr<SfxSourcePool> sfxSourcePool,
                               std::shared_ptr<Spatial::SpatialAudio2D> spatialAudio)
    : core(std::make_shared<Core>()) {
    core->sfxSourcePool = std::move(sfxSourcePool);
    core->spatialAudio = std::move(spatialAudio);
}

AudioScheduler::~AudioScheduler() {
    Dispose();
}

IAudioScheduler::Result AudioScheduler::TrySchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                                                    Engine::Vector3 forward, Handler& playbackHandler) {
    return Schedule(cue, position, forward, cue->GetPlaybackSettings(), false, playbackHandler);
}

IAudioScheduler::Result AudioScheduler::TrySchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                                                    Engine::Vector3 forward,
                                                    const Cue::SfxCue::PlaybackSettings& playbackOverride,
                                                    Handler& playbackHandler) {
    return Schedule(cue, position, forward, playbackOverride, false, playbackHandler);
}

// Forcing skips only the refusal by limit. Missing clips, the probability roll and round-robin
// eviction still apply, and as the result is dropped, a null handler is the caller's only sign
// that nothing played.
void AudioScheduler::ForceSchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                                   Engine::Vector3 forward, Handler& playbackHandler) {
    Schedule(cue, position, forward, cue->GetPlaybackSettings(), true, playbackHandler);
}

void AudioScheduler::ForceSchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                                   Engine::Vector3 forward, const Cue::SfxCue::PlaybackSettings& playbackOverride,
                                   Handler& playbackHandler) {
    Schedule(cue, position, forward, playbackOverride, true, playbackHandler);
}

IAudioScheduler::Result AudioScheduler::Schedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                                                 Engine::Vector3 forward,
                                                 const Cue::SfxCue::PlaybackSettings& settings, bool forced,
                                                 Handler& playbackHandler) {
    // Cleared first, so every refusal below leaves the caller with a null handler.
    playbackHandler = nullptr;
    if (!cue)
        throw Engine::ArgumentNullException("cue");
    if (cue->AudioClips().empty()) {
        Engine::Debug::LogError("У " + cue->ID() + " нет аудиоклипов, эффект не проигран");
        return Result::Misfire;
    }
    // Creates an empty list on a cue's first use. The reference stays valid throughout, as
    // std::map does not move its elements.
    auto& list = core->playingSources[cue.get()];
    const auto count = static_cast<std::int64_t>(list.size());
    if (!forced && settings.hasConcurrencyLimit) {
        if (settings.concurrencyLimit == 0) {
            Engine::Debug::LogWarning("Для " + cue->ID() + " concurrencyLimit задан 0, эффект никогда не будет проигран");
            return Result::Limit;
        }
        // With a limit of 3 and 3 live playbacks, a plain cue is refused here, while a round-robin
        // one goes on to evict.
        if (!settings.isRoundRobin && count >= settings.concurrencyLimit)
            return Result::Limit;
    }
    // Rolled before the eviction, so an unlucky roll does not cost a running playback its place.
    if (Engine::Random::value() > settings.playbackProbability)
        return Result::Misfire;

    // With limit 3 and 3 live, the oldest goes and the new one makes 3 again. The check for at
    // least one protects front() when a forced call arrives with limit 0 and an empty list.
    if (settings.hasConcurrencyLimit && settings.isRoundRobin && count >= 1 && count >= settings.concurrencyLimit) {
        std::shared_ptr<PlaybackData> oldest = list.front();
        oldest->ReleaseTokenSource();
        list.erase(list.begin());
        core->Recycle(oldest);
    }

    Engine::AudioSource* source = core->sfxSourcePool->Spawn(position, forward, settings);
    std::shared_ptr<PlaybackData> record;
    if (core->playbackDataPool.empty()) {
        record = std::make_shared<PlaybackData>();
    } else {
        record = core->playbackDataPool.back();
        core->playbackDataPool.pop_back();
    }
    // Does nothing for a new record or a properly recycled one, whose token source is already
    // gone.
    record->ReleaseTokenSource();
    record->cue = cue;
    record->source = source;
    record->pooled = source;
    record->clip = cue->NextClip();
    record->cancellationTokenSource = std::make_shared<Engine::CancellationTokenSource>();
    // Appending keeps the list oldest first, which the eviction above relies on.
    list.push_back(record);
    const Engine::CancellationToken token = record->cancellationTokenSource->Token();

    if (cue->IsSpatial())
        SpatialLoop(core, record, Engine::Vector2(position.x, position.z), settings.volume, token).Forget();
    source->PlayOneShot(record->clip);
    CompletionWait(core, record, record->clip, token).Forget();

    std::shared_ptr<PlaybackHandler> handler;
    if (core->playbackHandlerPool->empty()) {
        handler = std::make_shared<PlaybackHandler>(core->playbackHandlerPool, std::weak_ptr<Core>(core));
    } else {
        handler = core->playbackHandlerPool->back();
        core->playbackHandlerPool->pop_back();
    }
    // Handlers are pooled too, so each is pointed at the new playback's token source before it is
    // handed out.
    handler->Point(record->cancellationTokenSource);
    playbackHandler = handler;
    return Result::Success;
}

// Core itself is kept, so a repeated call, such as the destructor's after an explicit one, just
// finds empty containers.
void AudioScheduler::Dispose() {
    if (!core)
        return;
    for (auto& entry : core->playingSources) {
        for (const auto& record : entry.second) {
            record->ReleaseTokenSource();
            if (Engine::AudioSource* source = record->source.Get())
                source->Stop();
        }
    }
    core->playingSources.clear();
    core->playbackDataPool.clear();
}

// Returns a copy of the list, though the records in it are shared. Looking up with find avoids
// adding an entry for an unknown cue.
std::vector<std::shared_ptr<AudioScheduler::PlaybackData>> AudioScheduler::PlayingOf(const Cue::SfxCue& cue) const {
    auto found = core->playingSources.find(&cue);
    return found == core->playingSources.end() ? std::vector<std::shared_ptr<PlaybackData>>{} : found->second;
}

std::size_t AudioScheduler::FreeRecordCount() const {
    return core->playbackDataPool.size();
}

// Gives code that knows Core only as a declared type a way to reach Core::Release.
bool ReleasePlayback(AudioScheduler::Core& core,
                     const std::shared_ptr<Engine::CancellationTokenSource>& tokenSource) {
    return core.Release(tokenSource);
}

} // namespace Kelmora::AudioModule
