#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/ExtraArguments.h"
#include "engine/di/Fwd.h"
#include "engine/di/IdValue.h"
#include "engine/di/Instance.h"
#include "engine/di/ScopeType.h"
#include "engine/di/SourceKind.h"
#include "engine/di/TypeId.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::DI {

// One binding as the fluent binder fills it in; the container completes it when the next binding
// starts or before anything is resolved. Internal to the container and its binders.
struct BindStatement {
    using Source = std::function<Instance(DiContainer& owner, BindStatement& statement)>;
    struct Contract {
        TypeId type;
        std::function<Instance(const Instance& concrete)> cast;
    };

    // What was declared.
    std::vector<Contract> contracts;
    IdValue id;
    TypeId concrete;
    SourceKind kind = SourceKind::None;
    bool defaultSource = false;
    Source source;
    ScopeType scope = ScopeType::Unset;
    bool nonLazy = false;
    bool ifNotBound = false;
    bool withKernel = false;
    ExtraArguments arguments;
    std::string gameObjectName;
    Ref<Transform> parentTransform;
    std::string transformGroup;
    // Runs once the statement is registered (used to export a sub-container's kernel).
    std::function<void(DiContainer& owner, BindStatement& statement)> onRegistered;

    // What the container made of it.
    bool finalized = false;
    std::vector<TypeId> bound;
    std::optional<Instance> cached;
    std::unordered_map<TypeId, Instance> decorated;

    const Contract* FindContract(TypeId type) const;
    // Throws InvalidOperationException when the binding was already completed.
    void ThrowIfFinalized() const;
    // Sets the source; a second From... on one binding throws.
    void SetSource(SourceKind sourceKind, Source newSource);
    std::string ContractNames() const;
};

} // namespace Engine::DI
