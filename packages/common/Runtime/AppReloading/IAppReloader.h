#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::Common::AppReloading {

// Restarts the application in place: the first loaded scene is loaded again in place of every scene,
// so scene objects and scene containers are made anew while project-wide single instances stay.
class IAppReloader {
public:
    virtual ~IAppReloader() = default;
    // Returns at once; the reload runs on its own and a failure goes to the task library's handler for
    // unobserved failures.
    virtual void Reload() = 0;
};

} // namespace Kelmora::Common::AppReloading

ENGINE_TYPE_NAME(Kelmora::Common::AppReloading::IAppReloader, "Kelmora.Common.AppReloading.IAppReloader")
