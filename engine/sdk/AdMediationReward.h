#pragma once

#include <string>

namespace Engine::Sdk {

// The reward a rewarded ad grants.
struct AdMediationReward {
    std::string label = "reward";
    int amount = 1;
};

} // namespace Engine::Sdk
