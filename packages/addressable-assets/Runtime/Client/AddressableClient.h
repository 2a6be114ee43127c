#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "engine/di/Interfaces.h"
#include "packages/addressable-assets/Runtime/Client/IAddressableClient.h"

#include <memory>
#include <string>

namespace Kelmora::AddressableAssets::Logging {
class IAddressableLogger;
}
namespace Kelmora::AddressableAssets::Settings {
class AddressableSettings;
}

namespace Kelmora::AddressableAssets::Client {

class AddressableExceptionInterpreter;

// Sends a request with the settings' number of attempts (at least one), times each attempt and the
// run, turns the content system's errors into the package's (AddressableExceptionInterpreter), clears
// the request after every failure, and retries a failed remote fetch after what is left of the retry
// delay, in game time. Without a logger it writes no line. It keeps no state between runs.
class AddressableClient final : public IAddressableClient {
public:
    using Interfaces = Engine::DI::Interfaces<IAddressableClient>;
    using Inject = Engine::DI::Inject<Engine::DI::Optional<std::shared_ptr<Logging::IAddressableLogger>>,
                                      std::shared_ptr<Settings::AddressableSettings>,
                                      std::shared_ptr<AddressableExceptionInterpreter>>;
    AddressableClient(std::shared_ptr<Logging::IAddressableLogger> logger,
                      std::shared_ptr<Settings::AddressableSettings> settings,
                      std::shared_ptr<AddressableExceptionInterpreter> exceptionInterpreter);

    Engine::Task<ErasedResponse> RequestErasedAsync(std::shared_ptr<Requests::IErasedAddressableRequest> request,
                                                    Engine::CancellationToken token) override;

private:
    struct Parts {
        std::shared_ptr<Logging::IAddressableLogger> logger;
        std::shared_ptr<Settings::AddressableSettings> settings;
        std::shared_ptr<AddressableExceptionInterpreter> interpreter;
        void Log(const std::string& message) const;
    };
    static Engine::Task<ErasedResponse> Run(Parts parts, std::shared_ptr<Requests::IErasedAddressableRequest> request,
                                            Engine::CancellationToken token);

    Parts parts;
};

} // namespace Kelmora::AddressableAssets::Client

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Client::AddressableClient,
                 "Kelmora.AddressableAssets.Client.AddressableClient")
