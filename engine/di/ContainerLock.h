#pragma once

#include "engine/di/Fwd.h"

#include <memory>

namespace Engine::DI {

// The container a factory or pool was bound in; throws ObjectDisposedException once it is gone.
std::shared_ptr<DiContainer> LockContainer(const std::weak_ptr<DiContainer>& container);

} // namespace Engine::DI
