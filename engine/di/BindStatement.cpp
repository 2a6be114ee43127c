#include "engine/di/BindStatement.h"

#include "engine/core/Exceptions.h"

namespace Engine::DI {

const BindStatement::Contract* BindStatement::FindContract(TypeId type) const {
    for (const Contract& contract : contracts)
        if (contract.type == type)
            return &contract;
    return nullptr;
}

void BindStatement::ThrowIfFinalized() const {
    if (finalized)
        throw InvalidOperationException("The binding of " + ContractNames() +
                                        " was already completed: finish each binding in one statement.");
}

void BindStatement::SetSource(SourceKind sourceKind, Source newSource) {
    ThrowIfFinalized();
    if (kind != SourceKind::None && !defaultSource)
        throw InvalidOperationException("The binding of " + ContractNames() + " already has a source.");
    kind = sourceKind;
    source = std::move(newSource);
    defaultSource = false;
}

std::string BindStatement::ContractNames() const {
    std::string text;
    for (const Contract& contract : contracts) {
        if (!text.empty())
            text += ", ";
        text += "'" + std::string(contract.type.Name()) + "'";
    }
    return text.empty() ? "'" + std::string(concrete.Name()) + "'" : text;
}

} // namespace Engine::DI
