#pragma once

#include "tests/Scripts/Gameplay/TestLeader.h"

#include "engine/core/TypeName.h"

#include <vector>

namespace BoosterTests {

// A test leader that keeps every timed boost it is given.
class CountingLeader : public GameplayTests::TestLeader {
public:
    struct Boost {
        float multiplier = 0.0f;
        float duration = 0.0f;
    };

    void SetSpeedMultiplier(float multiplier, float duration) override {
        boosts.push_back({multiplier, duration});
        TestLeader::SetSpeedMultiplier(multiplier, duration);
    }

    std::vector<Boost> boosts;
};

} // namespace BoosterTests

ENGINE_TYPE_NAME(BoosterTests::CountingLeader, "BoosterTests.CountingLeader")
