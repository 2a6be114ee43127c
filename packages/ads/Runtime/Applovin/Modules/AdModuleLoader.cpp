/*
 * Repeats an ad load until it completes, waiting between attempts, in a detached coroutine that
 * reports each step to the client logger.
 */
#include "packages/ads/Runtime/Applovin/Modules/AdModuleLoader.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/tasks/Waits.h"

#include <utility>

namespace Kelmora::Ads::Applovin::Modules {

// The doubled braces are escapes that print as single ones.
std::string AdModuleLoader::Data::ToString() const {
    return Engine::Format("Data {{ type = {0}, load = {1}, timeToRetry = {2} }}", type, load.ToString(), timeToRetry);
}

AdModuleLoader::AdModuleLoader(std::shared_ptr<Logger::IClientLogger> logger, Data data,
                               Engine::CancellationToken token)
    : logger(std::move(logger)), data(std::move(data)), token(std::move(token)) {
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

void AdModuleLoader::Load() {
    // Run takes copies of the logger, data and token, so the loop does not depend on the loader
    // object staying alive.
    Run(logger, data, token).Forget();
}

Engine::Task<void> AdModuleLoader::Run(std::shared_ptr<Logger::IClientLogger> logger, Data data,
                                       Engine::CancellationToken token) {
    while (true) {
        logger->Log("Попытка загрузки рекламы типа " + data.type);
        const Result::ApplovinAdsResult result = co_await data.load();
        if (result.status == AdsStatus::Complete) {
            logger->Log("Реклама типа " + data.type + " загружена");
            co_return;
        }
        logger->Log(Engine::Format("Не удалось загрузить рекламу типа {0}, следующая попытка через {1}мс", data.type,
                                   data.timeToRetry));
        // A load cut short by the token also comes back as not Complete and reaches this wait,
        // where the ended token stops the loop. With timeToRetry 5000, a failed load is tried
        // again after 5000 ms of game time.
        co_await Engine::Delay(data.timeToRetry, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
    }
}

} // namespace Kelmora::Ads::Applovin::Modules
