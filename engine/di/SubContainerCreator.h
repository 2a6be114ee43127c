#pragma once

#include "engine/di/Fwd.h"

#include <functional>
#include <memory>

namespace Engine::DI {

// The child container of a sub-container binding: made by a method or an installer the first time one
// of its exports is resolved, or given ready-made. Shared by the export bindings of one statement.
class SubContainerCreator {
public:
    explicit SubContainerCreator(std::function<void(DiContainer&)> install);
    explicit SubContainerCreator(std::shared_ptr<DiContainer> container);

    // The child of `parent`, built (bindings installed, non-lazy objects created) on first use.
    std::shared_ptr<DiContainer> Get(DiContainer& parent);
    // Binds a kernel in the child (now, or when it is built) so its hooks can run through the parent.
    void AddKernel();

private:
    std::function<void(DiContainer&)> install_;
    std::shared_ptr<DiContainer> container_;
    bool withKernel_ = false;
};

} // namespace Engine::DI
