/*
 * Keeps a stack of music themes and plays the one at its head on pooled audio sources, fading
 * between clips. Loading, playing, popping and unloading change the stack first and then start a
 * transition, which waits for a frame and then fades in, crossfades or stops. After a handover,
 * ScheduleNextClip waits until shortly before the clip ends and starts another transition for the
 * head. Transitions share two source references and one cancellation source, so a new one ends its
 * predecessor. The player must be owned by a shared_ptr, since its coroutines hold one to keep it
 * alive.
 */
#include "packages/obek/Runtime/Music/AddressableMusicPlayer.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>

namespace Kelmora::AudioModule::Music {

namespace {

// Zero as the engine's approximate comparison sees it.
bool NearlyZero(float value) {
    // The absolute floor lets an exact 0 pass the strict comparison below; 0.001 has a tolerance
    // of about 1e-9 and so doesn't count as zero.
    const float tolerance = std::max(0.000001f * std::abs(value), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(value) < tolerance;
}

int Milliseconds(float seconds) {
    // Negative times count as 0, so -1 gives 0 and 0.25 gives 250.
    return static_cast<int>(std::lround(std::max(seconds, 0.0f) * 1000.0f));
}

// Seconds the source's clip has left; 0 when it is not playing.
float Remaining(const Engine::AudioSource& source) {
    if (!source.isPlaying() || !source.clip())
        return 0.0f;
    return std::max(source.clip()->length() - source.time(), 0.0f);
}

// The ramp's parameter at `time`: 0 to 1 over the transition, forward or backward.
float RampT(float time, float duration, bool reverse) {
    // With a duration of 2 at time 0.5, forward gives 0.25 and reverse gives (0.5 - 2) / (0 - 2) =
    // 0.75.
    const float begin = reverse ? duration : 0.0f;
    const float end = reverse ? 0.0f : duration;
    // Equal ends would divide by zero below.
    if (begin == end)
        return 0.0f;
    return std::clamp((time - begin) / (end - begin), 0.0f, 1.0f);
}

// The package volume a volume adjustment sets at `time`. Lowering holds the lower target at once;
// raising follows the curve up from where the volume stands.
float AdjustedVolume(const Ambience::CrossfadeTransition& transition, float time, float target, bool lowering) {
    if (lowering)
        return target;
    return transition.Shape().Evaluate(RampT(time, transition.Duration(), false)) * target;
}

} // namespace

AddressableMusicPlayer::AddressableMusicPlayer(std::shared_ptr<AssetLoader::IAssetLoader> assetLoader,
                                               std::shared_ptr<AudioModuleSettings> audioModuleSettings,
                                               std::shared_ptr<MusicSourcePool> musicSourcePool)
    : assetLoader(std::move(assetLoader)),
      audioModuleSettings(std::move(audioModuleSettings)),
      musicSourcePool(std::move(musicSourcePool)) {}

// Uses the mute flag rather than the volume, which a running ramp rewrites each frame; Resume
// therefore returns to wherever the ramp has got to.
void AddressableMusicPlayer::Mute() {
    for (const SourceRef& source : {currentAudioSource, transitionAudioSource})
        if (Engine::AudioSource* playing = source.Get())
            playing->SetMute(true);
}

void AddressableMusicPlayer::Resume() {
    for (const SourceRef& source : {currentAudioSource, transitionAudioSource})
        if (Engine::AudioSource* playing = source.Get())
            playing->SetMute(false);
}

// The placeholder joins the stack before the load begins, so the order of calls fixes the order of
// themes, however long each load takes. At the back it sounds only once it becomes the head.
Engine::Task<void> AddressableMusicPlayer::LoadAndPushBack(Engine::Content::AssetReference musicCue,
                                                           Transition transition,
                                                           Engine::CancellationToken cancellationToken) {
    auto theme = std::make_shared<ThemeData>();
    themeStack.push_back(theme);
    return LoadTheme(shared_from_this(), theme, musicCue.RuntimeKey(), std::move(transition),
                     std::move(cancellationToken));
}

// The new head takes its place at once, but what is playing goes on until LoadTheme has the cue.
Engine::Task<void> AddressableMusicPlayer::LoadAndPlay(Engine::Content::AssetReference musicCue, Transition transition,
                                                       Engine::CancellationToken cancellationToken) {
    auto theme = std::make_shared<ThemeData>();
    themeStack.push_front(theme);
    return LoadTheme(shared_from_this(), theme, musicCue.RuntimeKey(), std::move(transition),
                     std::move(cancellationToken));
}

Engine::Task<void> AddressableMusicPlayer::LoadTheme(Self self, std::shared_ptr<ThemeData> theme, std::string key,
                                                     Transition transition, Engine::CancellationToken token) {
    if (!self->assetLoader)
        throw Engine::InvalidOperationException("The music player has no asset loader to load '" + key + "' with.");
    // The stack can change during this wait, so the theme's place is tested again afterwards.
    std::shared_ptr<Cue::MusicCue> cue = co_await self->assetLoader->LoadAsync<Cue::MusicCue>(key, token);
    if (!cue)
        throw Engine::InvalidOperationException("No music cue was loaded for '" + key + "'.");
    // The cue is set before the flag, since AwaitHead reads the cue once the flag is true.
    theme->cue = cue;
    theme->isLoaded = true;
    // A theme that was covered, popped or unloaded meanwhile starts nothing; if still stacked, it
    // keeps its cue for later.
    if (!self->themeStack.empty() && self->themeStack.front() == theme)
        self->StartTransition(cue, std::move(transition));
}

void AddressableMusicPlayer::Play(std::shared_ptr<Cue::MusicCue> musicCue, Transition transition) {
    // The cue is copied into the stack here because the next line moves it away.
    themeStack.push_front(std::make_shared<ThemeData>(ThemeData{true, musicCue}));
    StartTransition(std::move(musicCue), std::move(transition));
}

// Without a cue, or with the head's own cue, the head is removed and the next theme takes over.
void AddressableMusicPlayer::Pop(std::shared_ptr<Cue::MusicCue> cue, Transition transition,
                                 Engine::CancellationToken cancellationToken) {
    if (themeStack.empty())
        return;
    // A head still loading has no cue yet, so a given cue is always looked for beneath it. Every
    // entry with that cue goes, not just the first.
    if (cue && themeStack.front()->cue != cue) {
        // Taken from beneath: the head plays on.
        themeStack.remove_if([&cue](const std::shared_ptr<ThemeData>& theme) { return theme->cue == cue; });
        return;
    }
    themeStack.pop_front();
    if (themeStack.empty()) {
        StartTransition(nullptr, std::move(transition));
        return;
    }
    std::shared_ptr<ThemeData> head = themeStack.front();
    if (head->isLoaded) {
        StartTransition(head->cue, std::move(transition));
        return;
    }
    // The old theme fades out while the new head is still loading. The transition is copied here
    // because the next line moves it.
    StartTransition(nullptr, transition);
    AwaitHead(shared_from_this(), head, std::move(transition), std::move(cancellationToken)).Forget();
}

Engine::Task<void> AddressableMusicPlayer::AwaitHead(Self self, std::shared_ptr<ThemeData> theme, Transition transition,
                                                     Engine::CancellationToken token) {
    // Captures the theme itself, so the flag stays readable even if the stack drops the entry
    // during the wait.
    std::function<bool()> loaded = [theme] { return theme->isLoaded; };
    try {
        co_await Engine::WaitUntil(loaded, Engine::PlayerLoopTiming::Update, token);
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    if (!self->themeStack.empty() && self->themeStack.front() == theme)
        self->StartTransition(theme->cue, std::move(transition));
}

void AddressableMusicPlayer::Unload() {
    if (themeStack.empty())
        return;
    // Cleared before the transition starts: a ScheduleNextClip that wakes up then finds no head,
    // and loads in progress end without playing.
    themeStack.clear();
    StartTransition(nullptr, audioModuleSettings->UnloadTransition());
}

void AddressableMusicPlayer::Dispose() {
    // Ends the transition, ramps and next-clip wait that hold the current token; loads and
    // AwaitHead follow the token their caller passed.
    cancellationTokenSource.Cancel();
}

void AddressableMusicPlayer::StartTransition(std::shared_ptr<Cue::MusicCue> cue, Transition transition) {
    // The default is filled in here, so the coroutines below can use the transition without a null
    // test.
    HandleTransition(shared_from_this(), std::move(cue), OrDefault(std::move(transition))).Forget();
}

AddressableMusicPlayer::Transition AddressableMusicPlayer::OrDefault(Transition transition) const {
    return transition ? transition : audioModuleSettings->DefaultTrackTransition();
}

// Cancels whatever holds the previous token, then hands out a new one; this keeps two transitions
// from driving the same sources.
Engine::CancellationToken AddressableMusicPlayer::RenewToken() {
    cancellationTokenSource.CancelAndReload();
    return cancellationTokenSource.Token();
}

Engine::Task<void> AddressableMusicPlayer::HandleTransition(Self self, std::shared_ptr<Cue::MusicCue> cue,
                                                            Transition transition) {
    // Cancels the earlier transition at once. Of several requests made before the frame wait ends,
    // only the last gets past it, so a Pop followed directly by a Play spawns one source, not two.
    Engine::CancellationToken token = self->RenewToken();
    try {
        co_await Engine::NextFrame(Engine::PlayerLoopTiming::PostLateUpdate, token);
    } catch (const Engine::OperationCanceledException&) {
        co_return; // a newer transition took over
    }
    // The fade gets a token of its own, separate from the one used for the wait.
    token = self->RenewToken();
    if (!cue) {
        Stop(self, transition, token).Forget();
        co_return;
    }
    self->transitionAudioSource = self->musicSourcePool->Spawn(cue);
    if (!self->currentAudioSource) {
        const bool faded = co_await FadeIn(self, cue, transition, token);
        // Swaps even when the fade was cut short, so the half-faded source becomes the current one
        // and the next transition can fade it out from there. Only a completed fade schedules the
        // next clip.
        self->Swap();
        if (faded)
            ScheduleNextClip(self, transition, token).Forget();
        co_return;
    }
    const bool handedOver = co_await Crossfade(self, cue, transition, token);
    if (handedOver) {
        self->Swap();
        ScheduleNextClip(self, transition, token).Forget();
    }
}

Engine::Task<bool> AddressableMusicPlayer::FadeIn(Self self, std::shared_ptr<Cue::MusicCue> cue,
                                                  Transition transition, Engine::CancellationToken token) {
    SourceRef source = self->transitionAudioSource;
    if (Engine::AudioSource* playing = source.Get())
        playing->Play();
    const bool ended = co_await DoTransition(self, source, cue->GetPlaybackSettings().volume, transition, token, false);
    co_return ended;
}

// Returns true when the incoming source should replace the current one. On false the incoming
// source has been released already and the caller must not swap.
Engine::Task<bool> AddressableMusicPlayer::Crossfade(Self self, std::shared_ptr<Cue::MusicCue> cue,
                                                     Transition transition, Engine::CancellationToken token) {
    SourceRef current = self->currentAudioSource;
    SourceRef incoming = self->transitionAudioSource;
    // Either source may be gone by now; without both there is nothing to hand over.
    if (!current || !incoming) {
        self->Release(self->transitionAudioSource);
        co_return false;
    }
    if (current->clip() != incoming->clip()) {
        incoming->Play();
        std::vector<Engine::Task<bool>> ramps;
        // The outgoing ramp starts from the source's present volume, not its cue's, so a source
        // caught halfway through a fade doesn't jump.
        ramps.push_back(DoTransition(self, current, self->PackageVolume(*current), transition, token, true));
        ramps.push_back(DoTransition(self, incoming, cue->GetPlaybackSettings().volume, transition, token, false));
        std::vector<bool> ended = co_await Engine::WhenAll(std::move(ramps));
        // The current source is kept when a ramp is cut short, so the newer transition still has
        // something to fade from.
        if (token.IsCancellationRequested() || !ended[0] || !ended[1]) {
            self->Release(self->transitionAudioSource);
            co_return false;
        }
        co_return true;
    }
    // The same clip again: a repeat.
    const float remaining = Remaining(*current);
    // The clip has already ended, so the repeat starts without a wait.
    if (NearlyZero(remaining)) {
        incoming->Play();
        co_return true;
    }
    // Too early to repeat: with 60 s left and a 3 s transition, the current source plays on, moves
    // to the cue's volume, and the spare goes back to the pool. The next clip is scheduled here
    // because the caller does so only after a handover.
    if (remaining > transition->Duration()) {
        AdjustVolume(self, current, cue->GetPlaybackSettings().volume, transition, token).Forget();
        self->Release(self->transitionAudioSource);
        ScheduleNextClip(self, transition, token).Forget();
        co_return false;
    }
    // The clip is within one transition of its end, so the repeat waits for the end instead of
    // overlapping the same sound.
    try {
        co_await Engine::Delay(Milliseconds(remaining), Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update,
                               token);
    } catch (const Engine::OperationCanceledException&) {
        self->Release(self->transitionAudioSource);
        co_return false;
    }
    if (Engine::AudioSource* playing = incoming.Get())
        playing->Play();
    co_return true;
}

Engine::Task<void> AddressableMusicPlayer::Stop(Self self, Transition transition, Engine::CancellationToken token) {
    SourceRef current = self->currentAudioSource;
    if (!current)
        co_return;
    const bool ended = co_await DoTransition(self, current, self->PackageVolume(*current), transition, token, true);
    // Released only if the fade ran to its end and the source is still the current one; after a
    // cancelled stop it stays for the newer transition.
    if (ended && self->currentAudioSource == current)
        self->Release(self->currentAudioSource);
}

Engine::Task<void> AddressableMusicPlayer::ScheduleNextClip(Self self, Transition transition,
                                                            Engine::CancellationToken token) {
    if (token.IsCancellationRequested())
        co_return;
    if (Engine::AudioSource* current = self->currentAudioSource.Get()) {
        const float length = current->clip() ? current->clip()->length() : 0.0f;
        // Wakes one transition length before the end, so the crossfade fits into what is left: a
        // 180 s clip at 5 s with a 3 s transition waits 172 s.
        const float wait = std::max(length - current->time() - transition->Duration(), 0.0f);
        if (!NearlyZero(wait)) {
            try {
                co_await Engine::Delay(Milliseconds(wait), Engine::DelayType::DeltaTime,
                                       Engine::PlayerLoopTiming::Update, token);
            } catch (const Engine::OperationCanceledException&) {
                co_return;
            }
        }
    }
    // Reads the head anew after the wait, as the stack may have changed; a head without a cue
    // starts nothing.
    if (!self->themeStack.empty() && self->themeStack.front()->cue)
        HandleTransition(self, self->themeStack.front()->cue, transition).Forget();
}

// Drives one source's volume along the curve each frame and returns true only if it reached the
// end. Reverse runs the curve from its end to its start, turning a fade-in into a fade-out.
Engine::Task<bool> AddressableMusicPlayer::DoTransition(Self self, SourceRef source, float target,
                                                        Transition transition, Engine::CancellationToken token,
                                                        bool reverse) {
    const float duration = transition->Duration();
    const float baseline = self->audioModuleSettings->BaselineAudioSourceVolume();
    float time = 0.0f;
    while (true) {
        // Tested before the volume is set, so a cancelled ramp doesn't overwrite what a newer one
        // has set.
        if (token.IsCancellationRequested())
            co_return false;
        // If the source has gone, the time still runs on, so a crossfade waiting for both ramps
        // can finish.
        if (Engine::AudioSource* playing = source.Get())
            playing->SetVolume(baseline * transition->Shape().Evaluate(RampT(time, duration, reverse)) * target);
        // Tested after the volume is set, and strictly, so the last step writes the curve's end
        // value, to which RampT clamps.
        if (time > duration)
            co_return true;
        try {
            co_await Engine::Yield(Engine::PlayerLoopTiming::Update, token);
        } catch (const Engine::OperationCanceledException&) {
            co_return false;
        }
        time += Engine::Time::deltaTime();
    }
}

Engine::Task<void> AddressableMusicPlayer::AdjustVolume(Self self, SourceRef source, float target,
                                                        Transition transition, Engine::CancellationToken token) {
    if (!source)
        co_return;
    const float duration = transition->Duration();
    const float baseline = self->audioModuleSettings->BaselineAudioSourceVolume();
    const float current = self->PackageVolume(*source);
    const bool reverse = target < current;
    float time = 0.0f;
    // When raising, skips ahead in 0.1 s steps to where the curve meets the present volume, so the
    // sound doesn't dip first. With a linear curve over 2 s, a target of 1 and a present volume of
    // 0.5, it starts at about 1 s.
    while (time <= duration && !reverse && AdjustedVolume(*transition, time, target, reverse) < current)
        time += 0.1f;
    while (true) {
        if (Engine::AudioSource* playing = source.Get())
            playing->SetVolume(baseline * AdjustedVolume(*transition, time, target, reverse));
        if (time > duration)
            co_return;
        try {
            co_await Engine::Yield(Engine::PlayerLoopTiming::Update, token);
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
        time += Engine::Time::deltaTime();
    }
}

void AddressableMusicPlayer::Swap() {
    // The old source goes back to the pool before its reference is overwritten; afterwards nothing
    // here could reach it.
    if (currentAudioSource)
        Release(currentAudioSource);
    currentAudioSource = transitionAudioSource;
    transitionAudioSource = SourceRef();
}

// Takes the member by reference and clears it, so a second release of the same member does
// nothing.
void AddressableMusicPlayer::Release(SourceRef& source) {
    if (Engine::AudioSource* pooled = source.Get())
        musicSourcePool->Despawn(pooled);
    source = SourceRef();
}

// Converts a source's volume to the package scale, in which ramp targets and cue volumes are
// given.
float AddressableMusicPlayer::PackageVolume(const Engine::AudioSource& source) const {
    return audioModuleSettings->ToObekVolume(source.volume());
}

// Zones are kept as plain pointers, so a zone must unregister before it is destroyed. Registering
// twice under the same category has no further effect.
void AddressableMusicPlayer::Register(IMusicZone& zone) {
    std::shared_ptr<Engine::TextAsset> category = zone.CategoryId();
    std::vector<IMusicZone*>& zones = registeredZones[category ? category->name() : std::string()];
    if (std::find(zones.begin(), zones.end(), &zone) == zones.end())
        zones.push_back(&zone);
}

void AddressableMusicPlayer::Unregister(IMusicZone& zone) {
    std::shared_ptr<Engine::TextAsset> category = zone.CategoryId();
    // Looks only under the zone's present category name, so that name must not change between
    // registering and unregistering.
    auto found = registeredZones.find(category ? category->name() : std::string());
    if (found != registeredZones.end())
        found->second.erase(std::remove(found->second.begin(), found->second.end(), &zone), found->second.end());
}

void AddressableMusicPlayer::EnableZone(const std::shared_ptr<Engine::TextAsset>& categoryId) {
    for (IMusicZone* zone : ZonesOf(categoryId ? categoryId->name() : std::string()))
        zone->Enable();
}

void AddressableMusicPlayer::DisableZone(const std::shared_ptr<Engine::TextAsset>& categoryId) {
    for (IMusicZone* zone : ZonesOf(categoryId ? categoryId->name() : std::string()))
        zone->Disable();
}

// Returns a copy, so a zone that registers or unregisters while being enabled or disabled doesn't
// upset the caller's loop.
std::vector<IMusicZone*> AddressableMusicPlayer::ZonesOf(const std::string& categoryName) const {
    auto found = registeredZones.find(categoryName);
    return found != registeredZones.end() ? found->second : std::vector<IMusicZone*>();
}

} // namespace Kelmora::AudioModule::Music
