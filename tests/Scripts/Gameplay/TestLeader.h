#pragma once

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/UnitSkinData.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/TypeName.h"

#include <vector>

namespace GameplayTests {

// The smallest concrete crowd leader: unit skins from its "unitSkins" field, and a record of the
// subclass steps the base calls.
class TestLeader : public Game::Gameplay::CrowdLeader {
public:
    static void Describe(Engine::TypeDescription<TestLeader>& type) {
        type.Base<Game::Gameplay::CrowdLeader>().Field("unitSkins", &TestLeader::unitSkins);
    }

    const std::vector<Game::Gameplay::UnitSkinData>& UnitSkins() const override { return unitSkins; }
    void SetUnitSkins(std::vector<Game::Gameplay::UnitSkinData> value) { unitSkins = std::move(value); }

    // Members the leader adds in its own set-up, before the slot tables exist (as a bot does).
    std::vector<Game::Gameplay::CrowdUnit*> startingUnits;
    int initializeCalls = 0;
    std::vector<Game::Gameplay::CrowdUnit*> added;
    std::vector<bool> removed;

protected:
    void InitializeInternal() override {
        ++initializeCalls;
        for (Game::Gameplay::CrowdUnit* unit : startingUnits)
            AddUnit(*unit);
    }
    void OnUnitAdded(Game::Gameplay::CrowdUnit& unit) override { added.push_back(&unit); }
    void OnUnitRemoved(bool isCaptured) override { removed.push_back(isCaptured); }

private:
    std::vector<Game::Gameplay::UnitSkinData> unitSkins;
};

} // namespace GameplayTests

ENGINE_TYPE_NAME(GameplayTests::TestLeader, "GameplayTests.TestLeader")
