/*
 * Classifies an error by walking its inner errors first and then testing the error itself against
 * a fixed sequence of types. The result matters to AddressableClient, which retries only when it
 * gets a remote-provider error back. Both operations return exception pointers and throw nothing
 * on purpose, so the caller chooses when to rethrow.
 */
#include "packages/addressable-assets/Runtime/Client/AddressableExceptionInterpreter.h"

#include "engine/content/ContentInvalidKeyException.h"
#include "engine/content/ContentRemoteProviderException.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "packages/addressable-assets/Runtime/Exceptions/InvalidGuidAddressableException.h"

namespace Kelmora::AddressableAssets::Client {

namespace {

using Engine::Content::ContentInvalidKeyException;
using Engine::Content::ContentOperationException;
using Engine::Content::ContentProviderException;
using Engine::Content::ContentRemoteProviderException;

using Engine::ExceptionAs;

// Null both for an error without an inner one and for an error that is not an Engine::Exception,
// so the walk below ends at either.
std::exception_ptr InnerOf(const std::exception_ptr& error) {
    const auto* engine = ExceptionAs<Engine::Exception>(error);
    return engine ? engine->InnerException() : nullptr;
}

std::exception_ptr Remote(const std::string& message) {
    return std::make_exception_ptr(ContentRemoteProviderException(message));
}

} // namespace

std::exception_ptr AddressableExceptionInterpreter::InterpretException(std::exception_ptr error) const {
    // Bounded so a chain looped by hand cannot hang.
    int depth = 0;
    // Starts at the first inner error, so the remote error nearest to the outside wins: a wrapper
    // around Remote("timeout") gives "timeout (0)".
    for (std::exception_ptr inner = InnerOf(error); inner && depth < 1000; inner = InnerOf(inner), ++depth)
        if (const auto* remote = ExceptionAs<ContentRemoteProviderException>(inner))
            return Remote(remote->Message() + " (0)");
    if (const auto* remote = ExceptionAs<ContentRemoteProviderException>(error))
        return Remote(remote->Message() + " (1)");
    if (const auto* provider = ExceptionAs<ContentProviderException>(error)) {
        const auto& location = provider->Location();
        // A provider error may come without a location; text and key are then empty and the
        // message is still built.
        const std::string text = location ? location->ToString() : std::string();
        const std::string key = location ? location->PrimaryKey() : std::string();
        return std::make_exception_ptr(Engine::Exception(
            Engine::Format("Не удалось выполнить запрос через Addressable провайдер {0}, с ключом {1}", text, key),
            error));
    }
    // Yields a remote-provider error, which makes a plain operation error one that the client
    // retries.
    if (const auto* operation = ExceptionAs<ContentOperationException>(error))
        return Remote(operation->Message() + " (2)");
    if (const auto* invalidKey = ExceptionAs<ContentInvalidKeyException>(error))
        return std::make_exception_ptr(Exceptions::InvalidGuidAddressableException(invalidKey->Key(), error));
    // The original stays attached as the inner error, so its cause can still be reached.
    return std::make_exception_ptr(Engine::Exception("Не удалось выполнить Addressable операцию (3)", error));
}

std::exception_ptr AddressableExceptionInterpreter::UnwrapInnerException(std::exception_ptr error) const {
    return Engine::InnermostException(std::move(error));
}

} // namespace Kelmora::AddressableAssets::Client
