#include "engine/di/InstallerBase.h"

#include "engine/core/Exceptions.h"

namespace Engine::DI {

DiContainer& InstallerBase::Container() const {
    if (container_ == nullptr)
        throw InvalidOperationException("An installer's container is only available while it installs.");
    return *container_;
}

} // namespace Engine::DI
