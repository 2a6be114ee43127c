/*
 * Sends a request in a loop until it succeeds, is cancelled, fails with an error that is not
 * retried, or runs out of attempts. RequestErasedAsync hands copies of the collaborators to the
 * static coroutine Run, which owns what one run needs. Each failure is captured, logged,
 * interpreted and followed by ClearAsync before the loop decides between another attempt and a
 * throw. The interpreted error decides whether to retry, while the caller mostly receives the
 * innermost error of the original failure.
 */
#include "packages/addressable-assets/Runtime/Client/AddressableClient.h"

#include "engine/content/ContentRemoteProviderException.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Stopwatch.h"
#include "engine/tasks/Waits.h"
#include "packages/addressable-assets/Runtime/Client/AddressableExceptionInterpreter.h"
#include "packages/addressable-assets/Runtime/Exceptions/InvalidGuidAddressableException.h"
#include "packages/addressable-assets/Runtime/Logging/IAddressableLogger.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"

#include <algorithm>
#include <optional>

namespace Kelmora::AddressableAssets::Client {

namespace {

// The short type name and the message, the way the log lines show an error.
std::string Describe(const std::exception_ptr& error) {
    // Engine errors report their own type name, so they are tried before the general
    // std::exception branch.
    if (const auto* engine = Engine::ExceptionAs<Engine::Exception>(error))
        return std::string(engine->TypeName()) + " " + engine->Message();
    if (const auto* standard = Engine::ExceptionAs<std::exception>(error)) {
        std::string name(Engine::ExceptionTypeName(*standard));
        // Keeps what follows the last colon: "a::b::C" gives "C". Without a colon, rfind returns
        // npos, and npos + 1 wraps to 0, so the whole name stays.
        return name.substr(name.rfind(':') + 1) + " " + standard->what();
    }
    return "Exception Unknown exception";
}

std::string MessageOf(const std::exception_ptr& error) {
    if (const auto* engine = Engine::ExceptionAs<Engine::Exception>(error))
        return engine->Message();
    if (const auto* standard = Engine::ExceptionAs<std::exception>(error))
        return standard->what();
    return "Unknown exception";
}

} // namespace

AddressableClient::AddressableClient(std::shared_ptr<Logging::IAddressableLogger> logger,
                                     std::shared_ptr<Settings::AddressableSettings> settings,
                                     std::shared_ptr<AddressableExceptionInterpreter> exceptionInterpreter)
    : parts{std::move(logger), std::move(settings), std::move(exceptionInterpreter)} {
    // The checks read the members because the parameters of the same name have already been moved
    // from. The logger is not checked, since it may be null.
    if (!parts.settings)
        throw Engine::ArgumentNullException("settings");
    if (!parts.interpreter)
        throw Engine::ArgumentNullException("exceptionInterpreter");
}

void AddressableClient::Parts::Log(const std::string& message) const {
    if (logger)
        logger->Log(message);
}

Engine::Task<IAddressableClient::ErasedResponse> AddressableClient::RequestErasedAsync(
    std::shared_ptr<Requests::IErasedAddressableRequest> request, Engine::CancellationToken token) {
    // Run receives its own copy of the parts and does not use this, so a suspended run does not
    // depend on the client staying alive.
    return Run(parts, std::move(request), std::move(token));
}

Engine::Task<IAddressableClient::ErasedResponse> AddressableClient::Run(
    Parts parts, std::shared_ptr<Requests::IErasedAddressableRequest> request, Engine::CancellationToken token) {
    // Lowered before the result of an attempt is known, so a retryCount of 0 or less still gives
    // one attempt.
    int remaining = parts.settings->retryCount;
    Engine::Stopwatch attempt;
    Engine::Stopwatch overall = Engine::Stopwatch::StartNew();
    std::exception_ptr lastError;
    while (true) {
        attempt.Restart();
        --remaining;
        // The optional marks success separately from the value, so a null pointer returned by the
        // request still counts as a result.
        std::optional<std::shared_ptr<void>> result;
        std::exception_ptr failure;
        try {
            std::shared_ptr<void> value = co_await request->SendAsync(token);
            result = std::move(value);
        } catch (...) {
            // C++ does not allow co_await inside a catch handler, so the error is kept here and
            // the clearing and waiting happen after the block.
            failure = std::current_exception();
        }
        attempt.Stop();
        if (result) {
            overall.Stop();
            // The last figure is the number of attempts made, the successful one included: with a
            // retryCount of 3, success at once gives 3 - 2 = 1.
            co_return ErasedResponse(std::move(*result), attempt.ElapsedMilliseconds(), overall.ElapsedMilliseconds(),
                                     parts.settings->retryCount - remaining);
        }
        // Tested before interpretation, so a cancellation is never retried and reaches the caller
        // as the original error.
        if (Engine::ExceptionAs<Engine::OperationCanceledException>(failure)) {
            parts.Log(Engine::Format("Запрос типа {0} был отменён.", request->ResultTypeName()));
            // The run's token may already be cancelled at this point, so the cleanup gets one that
            // cannot be.
            co_await request->ClearAsync(Engine::CancellationToken::None());
            std::rethrow_exception(failure);
        }
        lastError = failure;
        const std::exception_ptr interpreted = parts.interpreter->InterpretException(failure);
        parts.Log("Ловим ошибку! " + Describe(failure) + " и конвертируем в " + Describe(interpreted));
        co_await request->ClearAsync(token);
        if (!Engine::ExceptionAs<Engine::Content::ContentRemoteProviderException>(interpreted)) {
            parts.Log("Необрабатываемая ошибка! " + MessageOf(failure));
            overall.Stop();
            // An invalid key is thrown in its interpreted form, which carries the key. Other
            // errors that are not retried are reduced to their innermost cause.
            if (Engine::ExceptionAs<Exceptions::InvalidGuidAddressableException>(interpreted))
                std::rethrow_exception(interpreted);
            std::rethrow_exception(parts.interpreter->UnwrapInnerException(failure));
        }
        // The time the attempt took counts towards the delay: with a delay of 1000 ms, an attempt
        // of 300 ms leaves 700, and one of 1500 ms leaves 0 rather than a negative wait.
        const int delay = std::max(0, parts.settings->RetryDelayMs() - static_cast<int>(attempt.ElapsedMilliseconds()));
        parts.Log("Повторный запрос через " + std::to_string(delay) + " Осталось попыток " + std::to_string(remaining));
        co_await Engine::Delay(delay, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
        if (remaining > 0)
            continue;
        overall.Stop();
        const std::exception_ptr cause = parts.interpreter->UnwrapInnerException(lastError);
        parts.Log("Закончились попытки, запрос завершён");
        std::rethrow_exception(cause);
    }
}

} // namespace Kelmora::AddressableAssets::Client
