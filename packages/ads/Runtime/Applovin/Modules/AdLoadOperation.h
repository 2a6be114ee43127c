#pragma once

#include "engine/tasks/Task.h"
#include "packages/ads/Runtime/Applovin/Result/ApplovinAdsResult.h"

#include <functional>
#include <string>

namespace Kelmora::Ads::Applovin::Modules {

// An operation that loads one ad, as a module hands it to its loader. Two operations are equal when they
// belong to the same module object and have the same name (as delegates compare by target and method);
// the callable itself is not compared.
class AdLoadOperation {
public:
    using Invoke = std::function<Engine::Task<Result::ApplovinAdsResult>()>;

    AdLoadOperation() = default;
    AdLoadOperation(const void* owner, std::string name, Invoke invoke);

    // Throws InvalidOperationException for an empty operation.
    Engine::Task<Result::ApplovinAdsResult> operator()() const;

    bool operator==(const AdLoadOperation& other) const { return owner == other.owner && name == other.name; }
    // The operation's name ("InterstitialModule.LoadInterstitial").
    const std::string& ToString() const { return name; }

private:
    const void* owner = nullptr;
    std::string name;
    Invoke invoke;
};

} // namespace Kelmora::Ads::Applovin::Modules
