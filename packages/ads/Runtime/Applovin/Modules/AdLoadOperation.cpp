/*
 * Runs the stored load callable and hands its task straight back.
 */
#include "packages/ads/Runtime/Applovin/Modules/AdLoadOperation.h"

#include "engine/core/Exceptions.h"

#include <utility>

namespace Kelmora::Ads::Applovin::Modules {

AdLoadOperation::AdLoadOperation(const void* owner, std::string name, Invoke invoke)
    : owner(owner), name(std::move(name)), invoke(std::move(invoke)) {}

Engine::Task<Result::ApplovinAdsResult> AdLoadOperation::operator()() const {
    // Reached with a default-constructed operation; the exception leaves the call itself, not a
    // returned task.
    if (!invoke)
        throw Engine::InvalidOperationException("The ad load operation is empty.");
    return invoke();
}

} // namespace Kelmora::Ads::Applovin::Modules
