/*
 * Turns a weak reference to a container into an owning one, so the container outlives the caller's
 * use of it; an expired reference throws instead of giving null.
 */
#include "engine/di/ContainerLock.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

namespace Engine::DI {

std::shared_ptr<DiContainer> LockContainer(const std::weak_ptr<DiContainer>& container) {
    std::shared_ptr<DiContainer> locked = container.lock();
    if (!locked)
        throw ObjectDisposedException("DiContainer",
                                      "The container this factory or pool was bound in is gone.");
    return locked;
}

} // namespace Engine::DI
