/*
 * Writes one log entry for a request before passing it inward and another for its reply or a
 * recognised failure, then hands the outcome on unchanged. SendAsync starts Send with copies of
 * the shared pointers; Send builds each text with RequestText, ReplyText or FailureText and gives
 * it to the sink, which cuts it if the settings ask. Bodies and authorization headers are masked
 * while the text is built, so cutting comes last.
 */
#include "packages/network-client/Runtime/MessageHandlers/LogHandler.h"

#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/UtcClock.h"
#include "engine/web/WebRequestException.h"
#include "packages/network-client/Runtime/MessageHandlers/CredentialMask.h"

namespace Kelmora::NetworkClient::MessageHandlers {

namespace {

// The endpoint names the request while its URL is empty.
const std::string& Target(const RequestContext& context) {
    return context.Url().empty() ? context.Endpoint() : context.Url();
}

// Ends with the body label, so the caller must append the body, or the text for none, right after
// it. Only verbose texts contain the label.
template <class Pairs, class ValueOf>
void AppendHeaders(std::string& text, const char* label, const Pairs& pairs, ValueOf valueOf) {
    text += "\n";
    text += label;
    if (pairs.empty()) {
        text += LogHandler::EmptyContent;
        text += "\n";
    } else {
        text += "\n";
        for (const auto& [name, value] : pairs)
            text += name + ": " + valueOf(name, value) + " \n";
    }
    text += "\nBody: ";
}

// If either name sorts before the other they differ, and the value is kept. Authorization in any
// casing is masked: "Bearer abc" becomes "Bearer ***".
std::string HeaderValue(const std::string& name, const std::string& value) {
    return Engine::Web::HeaderNameLess()(name, "Authorization") || Engine::Web::HeaderNameLess()("Authorization", name)
               ? value
               : CredentialMask::MaskAuthorization(value);
}

// Cuts at most `length` bytes, backing off to the start of a UTF-8 sequence.
std::string Truncate(const std::string& text, int length) {
    if (length <= 0)
        return {};
    if (text.size() <= static_cast<std::size_t>(length))
        return text;
    std::size_t end = static_cast<std::size_t>(length);
    // text[end] is the first byte cut off; while it continues a character, the cut moves left.
    // With "aé" (3 bytes) and length 2, byte 2 is a continuation, so end becomes 1 and "a"
    // remains.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

LogHandler::LogHandler(std::shared_ptr<IMessageHandler> wrapped, std::shared_ptr<Kelmora::Logger::IClientLogger> clientLogger,
                       std::shared_ptr<INetworkClientSettings> settings)
    : wrapped(std::move(wrapped)), sink{std::move(clientLogger), std::move(settings)} {
    if (!this->wrapped)
        throw Engine::ArgumentNullException("wrapped");
    if (!sink.logger)
        throw Engine::ArgumentNullException("clientLogger");
    if (!sink.settings)
        throw Engine::ArgumentNullException("settings");
}

Engine::Task<MessageResponse> LogHandler::SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) {
    return Send(wrapped, sink, std::move(context), kind);
}

Engine::Task<MessageResponse> LogHandler::Send(std::shared_ptr<IMessageHandler> wrapped, Sink sink,
                                               std::shared_ptr<RequestContext> context, ValueKind kind) {
    // Read once, so the request and its outcome are logged at the same level even if the setting
    // changes meanwhile.
    const LogLevel level = sink.settings->GetLogLevel();
    if (level != LogLevel::None)
        sink.Write(RequestText(*context, level));
    std::exception_ptr failure;
    MessageResponse reply;
    try {
        reply = co_await wrapped->SendAsync(context, kind);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // An empty line marks a failure kind that is not logged; it is still rethrown.
        if (const std::string line = FailureText(*context, failure); !line.empty() && level != LogLevel::None)
            sink.Write(line);
        std::rethrow_exception(failure);
    }
    if (level != LogLevel::None)
        sink.Write(ReplyText(*context, reply, level));
    co_return reply;
}

// At Normal level a POST to /a without a body gives "POST request to /a", a line break,
// EmptyContent and a line break.
std::string LogHandler::RequestText(const RequestContext& context, LogLevel level) {
    std::string text;
    const bool verbose = level == LogLevel::Verbose;
    if (verbose)
        text += Engine::UtcClock::NowText() + ": ";
    text += context.Method() + " request to " + Target(context) + "\n";
    if (verbose)
        AppendHeaders(text, "Headers: ", context.Headers().Collection(), HeaderValue);
    // A body that may be compressed is replaced by a marker, not printed.
    if (!context.BodyData())
        text += EmptyContent;
    else if (context.SupportCompression())
        text += CompressedContent;
    else
        text += "\n" + CredentialMask::MaskTokens(*context.BodyData());
    text += "\n";
    return text;
}

std::string LogHandler::ReplyText(const RequestContext& context, const MessageResponse& reply, LogLevel level) {
    std::string text;
    const bool verbose = level == LogLevel::Verbose;
    if (verbose)
        text += Engine::UtcClock::NowText() + ": ";
    text += context.Method() + " response " + std::to_string(reply.ResponseCode()) + " from " + Target(context) + "\n";
    if (verbose) {
        static const ResponseHeaderMap none;
        AppendHeaders(text, "Response Headers: ", reply.ResponseHeaders() ? *reply.ResponseHeaders() : none, HeaderValue);
    }
    // Unlike in a request, the marker does not replace the content, which follows when there is
    // any.
    if (reply.IsCompressed())
        text += std::string(CompressedContent) + "\n";
    if (reply.Content() && !reply.Content()->empty())
        text += "\n" + CredentialMask::MaskTokens(*reply.Content()) + "\n";
    else
        text += std::string(EmptyContent) + "\n";
    return text;
}

// The first matching kind decides the text; any other exception gives an empty one, which Send
// skips.
std::string LogHandler::FailureText(const RequestContext& context, std::exception_ptr failure) {
    const std::string& url = Target(context);
    if (Engine::ExceptionAs<Engine::OperationCanceledException>(failure))
        return "Request Canceled: " + context.Method() + " " + url;
    if (Engine::ExceptionAs<Engine::TimeoutException>(failure))
        return "Request Timeout: " + context.Method() + " " + url;
    if (const auto* web = Engine::ExceptionAs<Engine::Web::WebRequestException>(failure))
        return Engine::Format("Request Http Error code {0}: {1} {2} Message:{3}", web->ResponseCode(), context.Method(),
                              url, CredentialMask::MaskTokens(web->Message())) +
               " result:" + std::string(Engine::Web::ToString(web->Result()));
    return {};
}

// The limit covers the whole text, including time, method and headers, and applies after masking.
void LogHandler::Sink::Write(const std::string& text) const {
    logger->Log(settings->TruncateLogs() ? Truncate(text, settings->MaxLogMessageLength()) : text);
}

} // namespace Kelmora::NetworkClient::MessageHandlers
