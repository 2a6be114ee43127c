#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"
#include "packages/integrations/Runtime/Scripts/IntegrationSettings.h"
#include "packages/logger/ClientLoggerInstaller.h"

#include <memory>
#include <vector>

namespace Game::Integrations {

// The first scene's installer of the client logger and the SDK integrations:
//   1. IFirebasePostProcess to FirebaseIntegrationPostProcessor, single;
//   2. a child container with its own kernel, so its start-up, per-frame and clean-up hooks run;
//   3. LoggerInstaller into the child, with this object's destroy token;
//   4. from the child: IClientLogger (single, non-lazy, so the log-handler chain exists from the
//      container's start), IExceptionLogEvents (single) and the child kernel's hooks (cached);
//   5. IIntegrationDataProvider to IntegrationDataProvider, single;
//   6. IntegrationsInstaller with `settings` and this object's destroy token.
class IntegrationsServiceInstaller : public Engine::DI::MonoInstaller {
public:
    // The game's chain, outermost first: CrashlyticsLogger, ExceptionNotifiableHandler,
    // ReleaseLogHandler, the engine's handler. Crash forwarding is switched on with `token` as soon as
    // the crash-report handler is created, without waiting.
    class LoggerInstaller : public Kelmora::Logger::ClientLoggerInstaller {
    public:
        explicit LoggerInstaller(Engine::CancellationToken token) : token(std::move(token)) {}

    protected:
        void DecorateLogHandlers(Engine::DI::DiContainer& subContainer) override;

    private:
        Engine::CancellationToken token;
    };

    static void Describe(Engine::TypeDescription<IntegrationsServiceInstaller>& type);

    void InstallBindings() override;

    void SetSettings(std::vector<std::shared_ptr<Kelmora::Integrations::IntegrationSettings>> value) {
        settings = std::move(value);
    }

private:
    std::vector<std::shared_ptr<Kelmora::Integrations::IntegrationSettings>> settings;
};

} // namespace Game::Integrations

ENGINE_TYPE_NAME(Game::Integrations::IntegrationsServiceInstaller, "Game.Integrations.IntegrationsServiceInstaller")
ENGINE_TYPE_NAME(Game::Integrations::IntegrationsServiceInstaller::LoggerInstaller,
                 "Game.Integrations.IntegrationsServiceInstaller.LoggerInstaller")
