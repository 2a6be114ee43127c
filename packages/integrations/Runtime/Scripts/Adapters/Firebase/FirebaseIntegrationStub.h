#pragma once

#include "engine/core/TypeName.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebase.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebaseInitializer.h"
#include "packages/integrations/Runtime/Scripts/CrashReporting/ICrashReporting.h"

namespace Kelmora::Integrations::Adapters::Firebase {

namespace StubFacets {
// IFirebase and IFirebaseInitializer both declare InitializeAsync(token) with different results; these
// two bases give each its own name, so one object can be all three.
class AsIntegration : public IFirebase {
public:
    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) final { return InitializeIntegrationAsync(token); }

protected:
    virtual Engine::Task<void> InitializeIntegrationAsync(Engine::CancellationToken token) = 0;
};
class AsInitializer : public IFirebaseInitializer {
public:
    Engine::Task<bool> InitializeAsync(Engine::CancellationToken token) final { return InitializeSdkAsync(token); }

protected:
    virtual Engine::Task<bool> InitializeSdkAsync(Engine::CancellationToken token) = 0;
};
} // namespace StubFacets

// The app-services integration, its initialiser and its crash reporter in the editor: each logs its own
// line and calls no SDK; all complete at once and report initialised.
class FirebaseIntegrationStub : public StubFacets::AsIntegration,
                                public StubFacets::AsInitializer,
                                public CrashReporting::ICrashReporting {
public:
    bool IsInitialized() const override { return true; }
    Engine::Task<void> InitializeReportingAsync(Engine::CancellationToken token) override;

protected:
    Engine::Task<void> InitializeIntegrationAsync(Engine::CancellationToken token) override;
    Engine::Task<bool> InitializeSdkAsync(Engine::CancellationToken token) override;
};

} // namespace Kelmora::Integrations::Adapters::Firebase

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::Firebase::FirebaseIntegrationStub,
                 "Kelmora.Integrations.Adapters.Firebase.FirebaseIntegrationStub")
