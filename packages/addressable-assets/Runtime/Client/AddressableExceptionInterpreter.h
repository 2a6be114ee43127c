#pragma once

#include "engine/core/TypeName.h"

#include <exception>

namespace Kelmora::AddressableAssets::Client {

// Turns the content system's errors into the package's, first matching rule wins:
//   1. a content remote-provider error among the inner errors of e (not e itself): a new remote-provider
//      error with its message + " (0)";
//   2. e is a remote-provider error: a new one with e's message + " (1)";
//   3. e is a provider error: an Exception "Не удалось выполнить запрос через Addressable провайдер
//      <location>, с ключом <primary key>" wrapping e;
//   4. e is an operation error: a new remote-provider error with e's message + " (2)";
//   5. e is an invalid-key error: InvalidGuidAddressableException with the key, wrapping e;
//   6. anything else: an Exception "Не удалось выполнить Addressable операцию (3)" wrapping e.
// The new remote-provider errors have no inner error and no location. Stateless.
class AddressableExceptionInterpreter {
public:
    std::exception_ptr InterpretException(std::exception_ptr error) const;
    // The innermost of e's chain of inner errors (e itself when it has none).
    std::exception_ptr UnwrapInnerException(std::exception_ptr error) const;
};

} // namespace Kelmora::AddressableAssets::Client

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Client::AddressableExceptionInterpreter,
                 "Kelmora.AddressableAssets.Client.AddressableExceptionInterpreter")
