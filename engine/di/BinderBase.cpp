#include "engine/di/BinderBase.h"

#include "engine/di/DiContainer.h"

#include <exception>

namespace Engine::DI {

BinderBase::BinderBase(DiContainer& container, std::shared_ptr<BindStatement> statement)
    : container_(&container), statement_(std::move(statement)), uncaught_(std::uncaught_exceptions()) {}

BinderBase::BinderBase(BinderBase&& other) noexcept
    : container_(other.container_), statement_(other.statement_), owning_(other.owning_),
      uncaught_(other.uncaught_) {
    other.owning_ = false;
}

BinderBase::~BinderBase() noexcept(false) {
    if (!owning_)
        return;
    if (std::uncaught_exceptions() > uncaught_)
        container_->AbandonBinding(statement_);
    else
        container_->CompleteBinding(statement_);
}

BindStatement& BinderBase::Statement() const {
    statement_->ThrowIfFinalized();
    return *statement_;
}

} // namespace Engine::DI
