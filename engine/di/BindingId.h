#pragma once

#include "engine/di/IdValue.h"
#include "engine/di/TypeId.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Engine::DI {

// What a binding answers to: a contract type and an optional id.
struct BindingId {
    TypeId type;
    IdValue id;

    bool operator==(const BindingId& other) const { return type == other.type && id == other.id; }
    // "'Game.IFoo'" or "'Engine::CancellationToken' with id CancellationTokenIds(0)".
    std::string ToString() const;
};

} // namespace Engine::DI

template <>
struct std::hash<Engine::DI::BindingId> {
    std::size_t operator()(const Engine::DI::BindingId& id) const {
        return std::hash<Engine::DI::TypeId>()(id.type) * 31u ^ id.id.Hash();
    }
};
