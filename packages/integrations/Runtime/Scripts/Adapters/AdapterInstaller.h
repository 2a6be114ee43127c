#pragma once

#include "engine/core/Application.h"
#include "engine/di/DiContainer.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AdapterInstallerBase.h"
#include "packages/integrations/Runtime/Scripts/IIntegration.h"

namespace Kelmora::Integrations::Adapters {

// Installs one adapter, whose marker interface is T: the stub bindings in the editor, the device
// bindings otherwise; then IIntegration to what T resolves to (cached), so the adapter is one of the
// integrations the initialiser starts.
template <class T>
class AdapterInstaller : public AdapterInstallerBase {
public:
    void InstallBindings() override {
        if (Engine::Application::isEditor())
            InstallEditorIntegration();
        else
            InstallBuildIntegration();
        Container().template Bind<IIntegration>().template To<T>().FromResolve().AsCached();
    }

protected:
    virtual void InstallBuildIntegration() = 0;
    virtual void InstallEditorIntegration() = 0;
};

} // namespace Kelmora::Integrations::Adapters
