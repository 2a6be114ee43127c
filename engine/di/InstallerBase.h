#pragma once

#include "engine/di/Fwd.h"

namespace Engine::DI {

// What every installer has: InstallBindings, and the container it installs into while it runs.
// Plain installers derive Installer, scene components MonoInstaller, settings assets
// ScriptableObjectInstaller.
class InstallerBase {
public:
    virtual ~InstallerBase() = default;
    virtual void InstallBindings() = 0;

protected:
    // The container being installed into; throws InvalidOperationException outside InstallBindings.
    DiContainer& Container() const;

private:
    friend class DiContainer;
    DiContainer* container_ = nullptr;
};

} // namespace Engine::DI
