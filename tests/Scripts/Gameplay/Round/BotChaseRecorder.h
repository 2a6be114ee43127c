#pragma once

#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace GameplayTests {

// Watches the bots of a round frame by frame: what each chases (the target of its running
// "NavigateToTarget" node), whether that target is already the bot's own member or has gone to another
// crowd since the chase began (a free unit taken by anyone, or a unit that left the crowd it was chased
// in), how long a bot outside the zone takes to head back in, and the bots' members. Bots count while
// they lead (alive and not demoted).
class BotChaseRecorder {
public:
    struct Figures {
        double botSeconds = 0.0;
        double ownSeconds = 0.0;
        double foreignSeconds = 0.0;
        double longestOwnRun = 0.0;
        double longestForeignRun = 0.0;
        std::string longestOwnBot;
        std::string longestForeignBot;
        // The longest time a bot stood outside the zone without moving toward its centre.
        double slowestReturn = 0.0;
        std::string slowestReturnBot;
        int outsideEpisodes = 0;
        int membersAtStart = -1;
        int membersAtEnd = -1;

        double OwnShare() const { return botSeconds > 0.0 ? ownSeconds / botSeconds : 0.0; }
        double ForeignShare() const { return botSeconds > 0.0 ? foreignSeconds / botSeconds : 0.0; }
        std::string ToString() const;
    };

    BotChaseRecorder(std::vector<Engine::Ref<Game::Gameplay::CrowdLeaderBot>> bots,
                     Game::DangerZone::DangerZoneController& zone);

    // After each frame, with the frame's game time.
    void Sample(double deltaSeconds);
    // The bots' members now (leading bots only); taken as the start figure by the first Sample.
    int Members() const;
    void RecordEnd() { figures.membersAtEnd = Members(); }
    const Figures& Result() const { return figures; }

private:
    struct Watched {
        Engine::Ref<Game::Gameplay::CrowdLeaderBot> bot;
        Engine::Ref<Engine::GameObject> target;
        Engine::Ref<Game::Gameplay::CrowdLeader> crowdAtStart;
        double ownRun = 0.0;
        double foreignRun = 0.0;
        bool outside = false;
        double outsideFor = 0.0;
        bool headingBack = false;
        Engine::Vector3 lastPosition;
    };

    void SampleChase(Watched& watched, double deltaSeconds);
    void SampleZone(Watched& watched, double deltaSeconds);

    std::vector<Watched> watched;
    Engine::Ref<Game::DangerZone::DangerZoneController> zone;
    Figures figures;
};

} // namespace GameplayTests
