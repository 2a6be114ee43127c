/*
 * Builds a child container on the first Get, under that call's parent, and hands out the same
 * child afterwards, whatever parent is passed.
 */
#include "engine/di/SubContainerCreator.h"

#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"

namespace Engine::DI {

namespace {

void BindKernelIn(DiContainer& child) {
    if (!child.HasBinding(BindingId{TypeIdOf<Kernel>(), {}}, InjectSources::Local))
        child.Bind<Kernel>().AsCached();
}

} // namespace

SubContainerCreator::SubContainerCreator(std::function<void(DiContainer&)> install)
    : install_(std::move(install)) {}

SubContainerCreator::SubContainerCreator(std::shared_ptr<DiContainer> container)
    : container_(std::move(container)) {}

std::shared_ptr<DiContainer> SubContainerCreator::Get(DiContainer& parent) {
    if (!container_) {
        auto child = parent.CreateSubContainer();
        if (withKernel_)
            BindKernelIn(*child);
        if (install_)
            install_(*child);
        child->ResolveRoots();
        // Stored last, so an installer or a root that throws leaves container_ empty and the next
        // Get builds a new child.
        container_ = std::move(child);
    }
    return container_;
}

void SubContainerCreator::AddKernel() {
    withKernel_ = true;
    if (container_)
        BindKernelIn(*container_);
}

} // namespace Engine::DI
