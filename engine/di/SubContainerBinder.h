// Part of the container: include "engine/di/DiContainer.h" (which includes this file in order).
// The guard comes after that include so the file is always read in the container's order.
#include "engine/di/DiContainer.h"

#ifndef ENGINE_DI_SUBCONTAINERBINDER_H
#define ENGINE_DI_SUBCONTAINERBINDER_H
#include "engine/di/BinderBase.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/SubContainerCreator.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::DI {

// FromSubContainerResolve(): where the child container comes from. The child's parent is the
// container of the binding; it is built once per binding statement, when one of its exports is first
// resolved, and holds what the method or installer binds. The export resolves in the child only.
template <class TConcrete, class... TContracts>
class SubContainerBinder : public BinderBase {
public:
    explicit SubContainerBinder(BinderBase&& other) : BinderBase(std::move(other)) {}

    // `install(DiContainer& child)` fills the child.
    template <class F>
    ConcreteBinder<TConcrete, TContracts...> ByMethod(F install) {
        static_assert(std::is_invocable_v<F&, DiContainer&>, "ByMethod takes a callable of (DiContainer&)");
        return Using(
            std::make_shared<SubContainerCreator>(std::function<void(DiContainer&)>(std::move(install))));
    }

    // Installs TInstaller, made from `args`, into the child.
    template <class TInstaller, class... Args>
    ConcreteBinder<TConcrete, TContracts...> ByInstaller(Args... args) {
        return Using(std::make_shared<SubContainerCreator>(std::function<void(DiContainer&)>(
            [args...](DiContainer& child) { child.template Install<TInstaller>(args...); })));
    }

    // A child made by hand (Container().CreateSubContainer()) and filled already.
    ConcreteBinder<TConcrete, TContracts...> ByInstance(std::shared_ptr<DiContainer> child) {
        if (!child)
            throw ArgumentNullException("child");
        return Using(std::make_shared<SubContainerCreator>(std::move(child)));
    }

private:
    ConcreteBinder<TConcrete, TContracts...> Using(std::shared_ptr<SubContainerCreator> creator) {
        Statement();
        return ConcreteBinder<TConcrete, TContracts...>(static_cast<BinderBase&&>(*this))
            .FromSubContainer(std::move(creator));
    }
};

} // namespace Engine::DI

#endif
