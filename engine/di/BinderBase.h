#pragma once

#include "engine/di/BindStatement.h"
#include "engine/di/Fwd.h"

#include <memory>

namespace Engine::DI {

// The part every fluent binder shares. Each call of a chain hands the statement on to the binder it
// returns; the last binder of the chain completes the binding when it is destroyed, at the end of the
// statement, so `Container().Bind<IFoo>().To<Foo>().AsSingle();` is registered (and checked) at its ';'.
// Completing may throw InjectionException (no source, AsSingle twice): the destructor may throw.
class BinderBase {
public:
    BinderBase(DiContainer& container, std::shared_ptr<BindStatement> statement);
    BinderBase(BinderBase&& other) noexcept;
    BinderBase(const BinderBase&) = delete;
    BinderBase& operator=(const BinderBase&) = delete;
    BinderBase& operator=(BinderBase&&) = delete;
    ~BinderBase() noexcept(false);

protected:
    // The statement being filled in; throws InvalidOperationException once it was completed.
    BindStatement& Statement() const;
    DiContainer& Owner() const { return *container_; }
    const std::shared_ptr<BindStatement>& StatementPointer() const { return statement_; }

private:
    DiContainer* container_;
    std::shared_ptr<BindStatement> statement_;
    bool owning_ = true;
    int uncaught_ = 0;
};

} // namespace Engine::DI
