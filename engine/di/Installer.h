#pragma once

#include "engine/di/InstallerBase.h"

namespace Engine::DI {

// A plain installer, installed with Container().Install<TInstaller>(args...). Its constructor takes
// the arguments; it lives as long as the container it installed into, so bindings may capture `this`.
//
//   class BackendInstaller : public DI::Installer {
//   public:
//       BackendInstaller(std::shared_ptr<BackendApiSettings> settings) : settings(std::move(settings)) {}
//       void InstallBindings() override {
//           Container().Bind<IUserIdProvider>().To<UserIdProvider>().AsSingle().IfNotBound();
//       }
//   };
class Installer : public InstallerBase {
public:
    ~Installer() override = default;
};

} // namespace Engine::DI
