/*
 * Turns frame-by-frame samples of the bots into the totals and longest runs of a round. For each
 * leading bot, Sample adds the frame's time and then lets SampleChase and SampleZone update that
 * bot's own entry, raising the shared maxima when a run grows past them. Runs live in the entry
 * and are reset when broken, while the figures only grow, so Sample has to be called once per
 * frame with that frame's time.
 */
#include "tests/Scripts/Gameplay/Round/BotChaseRecorder.h"

#include "Scripts/Gameplay/BotBehavior/CrowdMembership.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/BotBehavior/RunningChase.h"

#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/behavior/NavigateToTargetAction.h"

#include <cstdio>

namespace GameplayTests {

namespace {

using Game::Gameplay::CrowdLeader;

// The null test must come first, because a Ref may have no object to give.
bool Leads(const Game::Gameplay::CrowdLeaderBot* bot) {
    return bot != nullptr && bot->enabled() && bot->gameObject().IsAlive();
}

} // namespace

std::string BotChaseRecorder::Figures::ToString() const {
    char text[512];
    // Output longer than the buffer is cut off and still terminated, so long bot names can't write
    // past the end.
    std::snprintf(
        text, sizeof text,
        "bot-time %.1f s; chasing own members %.1f %% (longest run %.2f s, %s); chasing another "
        "crowd's units %.1f %% (longest run %.2f s, %s); %d times outside the zone, slowest turn back %.2f s "
        "(%s); bots' members %d -> %d",
        botSeconds, 100.0 * OwnShare(), longestOwnRun, longestOwnBot.c_str(), 100.0 * ForeignShare(),
        longestForeignRun, longestForeignBot.c_str(), outsideEpisodes, slowestReturn,
        slowestReturnBot.c_str(), membersAtStart, membersAtEnd);
    return text;
}

BotChaseRecorder::BotChaseRecorder(std::vector<Engine::Ref<Game::Gameplay::CrowdLeaderBot>> bots,
                                   Game::DangerZone::DangerZoneController& dangerZone)
    : zone(&dangerZone) {
    for (const auto& bot : bots) {
        Watched entry;
        entry.bot = bot;
        // Without this the first step would be measured from the default position and not from
        // where the bot stands.
        if (bot)
            entry.lastPosition = bot->transform().position();
        watched.push_back(entry);
    }
}

int BotChaseRecorder::Members() const {
    int members = 0;
    for (const Watched& entry : watched)
        if (const auto* bot = entry.bot.Get(); Leads(bot))
            members += bot->UnitCount();
    return members;
}

void BotChaseRecorder::Sample(double deltaSeconds) {
    // The start value -1 means not yet taken; 0 wouldn't do, since it is a possible member count.
    if (figures.membersAtStart < 0)
        figures.membersAtStart = Members();
    for (Watched& entry : watched) {
        if (!Leads(entry.bot.Get()))
            continue;
        // This is time summed over bots: five leading bots in a 0.05 s frame add 0.25 s. Both
        // shares are fractions of this sum.
        figures.botSeconds += deltaSeconds;
        SampleChase(entry, deltaSeconds);
        SampleZone(entry, deltaSeconds);
    }
}

void BotChaseRecorder::SampleChase(Watched& entry, double deltaSeconds) {
    Game::Gameplay::CrowdLeaderBot* bot = entry.bot.Get();
    const Engine::NavigateToTargetAction* chase = RunningChase(bot->Agent() ? bot->Agent()->root() : nullptr);
    Engine::GameObject* target = chase != nullptr ? chase->Target.Value().Get() : nullptr;
    // A frame without a target ends both runs, and clearing the stored target makes a later chase
    // of the same unit start afresh.
    if (target == nullptr) {
        entry.target.Reset();
        entry.ownRun = entry.foreignRun = 0.0;
        return;
    }
    CrowdLeader* crowd = Game::Gameplay::BotBehavior::CrowdOf(*target);
    // A new target fixes the crowd it belongs to now as the baseline for the whole chase, null for
    // a free unit.
    if (!(entry.target == Engine::Ref<Engine::GameObject>(target))) {
        entry.target = target;
        entry.crowdAtStart = crowd;
        entry.ownRun = entry.foreignRun = 0.0;
    }
    const bool own = crowd == bot;
    // A unit chased in crowd A isn't foreign while it stays in A, nor if it becomes free, but it
    // is once it joins B. A free unit turns foreign when another leader takes it, as its baseline
    // is null.
    const bool foreign = !own && crowd != nullptr && crowd != entry.crowdAtStart.Get();
    entry.ownRun = own ? entry.ownRun + deltaSeconds : 0.0;
    entry.foreignRun = foreign ? entry.foreignRun + deltaSeconds : 0.0;
    if (own)
        figures.ownSeconds += deltaSeconds;
    if (foreign)
        figures.foreignSeconds += deltaSeconds;
    if (entry.ownRun > figures.longestOwnRun) {
        figures.longestOwnRun = entry.ownRun;
        figures.longestOwnBot = bot->gameObject().name();
    }
    if (entry.foreignRun > figures.longestForeignRun) {
        figures.longestForeignRun = entry.foreignRun;
        figures.longestForeignBot = bot->gameObject().name();
    }
}

void BotChaseRecorder::SampleZone(Watched& entry, double deltaSeconds) {
    Game::Gameplay::CrowdLeaderBot* bot = entry.bot.Get();
    const Engine::Vector3 position = bot->transform().position();
    const Engine::Vector3 step = position - entry.lastPosition;
    // Stored before any return, so the next step spans one sample even after frames inside the
    // zone.
    entry.lastPosition = position;
    const Game::DangerZone::DangerZoneController* dangerZone = zone.Get();
    if (dangerZone == nullptr || dangerZone->IsInRadius(bot->transform())) {
        entry.outside = false;
        return;
    }
    // The first sample outside only opens the episode with zero time. With 0.05 s frames, three
    // samples outside without a step inward count as 0.1 s.
    if (!entry.outside) {
        ++figures.outsideEpisodes;
        entry.outside = true;
        entry.outsideFor = 0.0;
        entry.headingBack = false;
        return;
    }
    // One step inward settles the episode; nothing more is timed until the bot has been inside and
    // left again.
    if (entry.headingBack)
        return;
    // Toward the centre: the step has a part against the position's direction from the origin.
    const float inward = -(step.x * position.x + step.z * position.z);
    // At x = 10, z = 0 a step of -0.5 in x gives 5, which is heading back. Standing still gives 0
    // and goes on counting as time outside.
    if (inward > 0.0f) {
        entry.headingBack = true;
        return;
    }
    entry.outsideFor += deltaSeconds;
    if (entry.outsideFor > figures.slowestReturn) {
        figures.slowestReturn = entry.outsideFor;
        figures.slowestReturnBot = bot->gameObject().name();
    }
}

} // namespace GameplayTests
