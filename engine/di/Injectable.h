#pragma once

#include "engine/di/Construction.h"
#include "engine/di/IInjectable.h"

namespace Engine::DI {

// Makes a component injectable by the contexts and factories: they call its Construct before its
// Awake, with the types from its Inject alias or deduced from Construct's signature.
//
//   class CrowdUnit : public Engine::MonoBehaviour, public DI::Injectable<CrowdUnit> {
//   public:
//       void Construct(std::shared_ptr<IUnitSettings> settings, Engine::Ref<Arena> arena);
//   };
//
// A component derived from an injectable component that needs more overrides InjectMembers and has
// its Construct call the base's:
//
//   void InjectMembers(DI::DiContainer& c, DI::ExtraArguments* a) override {
//       DI::Construction<BossUnit>::CallMethod(*this, c, a);
//   }
template <class T>
class Injectable : public IInjectable {
public:
    void InjectDependencies(DiContainer& container, ExtraArguments* arguments) final {
        if (injected_)
            return;
        injected_ = true;
        InjectMembers(container, arguments);
    }
    bool DependenciesInjected() const final { return injected_; }

protected:
    Injectable() = default;
    virtual void InjectMembers(DiContainer& container, ExtraArguments* arguments) {
        Construction<T>::CallMethod(static_cast<T&>(*this), container, arguments);
    }

private:
    bool injected_ = false;
};

} // namespace Engine::DI
