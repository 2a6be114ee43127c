// HTTP replies without a network: the fuzzer's bytes are a reply's body and Content-Type, handed by a
// stand-in for the send step to the client's chain (JSON decode, text payload, log), the body inflated
// first when it comes marked gzip, as the transfer does. The first byte picks the value asked for, the
// declared type, gzip and log truncation. Every failure must be the project's own; a reply body that
// is JSON masks to JSON whose token members all hold "***".

#include "fuzz/FuzzSupport.h"

#include "engine/assets/JsonFile.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/web/Gzip.h"
#include "packages/logger/IClientLogger.h"
#include "packages/network-client/Runtime/IJsonConverter.h"
#include "packages/network-client/Runtime/INetworkClientSettings.h"
#include "packages/network-client/Runtime/MessageHandlers/CredentialMask.h"
#include "packages/network-client/Runtime/MessageHandlers/JsonSerializeHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/LogHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/StringPayloadHandler.h"
#include "packages/network-client/Runtime/NetworkConstants.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"

#include <array>
#include <memory>

namespace NC = Kelmora::NetworkClient;
using NC::MessageHandlers::IMessageHandler;

namespace {

class Converter final : public NC::IJsonConverter {
public:
    std::string Serialize(const Engine::Json& value) override { return value.dump(); }
    Engine::Json Deserialize(const std::string& text) override {
        if (text.empty())
            return nullptr;
        return Engine::JsonFile::Parse(text, "reply");
    }
};

class Settings final : public NC::INetworkClientSettings {
public:
    explicit Settings(int maxLength) : maxLength(maxLength) {}
    NC::RetrySettings GetRetrySettings() const override { return {}; }
    NC::LogLevel GetLogLevel() const override { return NC::LogLevel::Verbose; }
    bool TruncateLogs() const override { return maxLength > 0; }
    int MaxLogMessageLength() const override { return maxLength; }

private:
    int maxLength;
};

class Logger final : public Kelmora::Logger::IClientLogger {
public:
    void Log(const std::string&) override {}
    void LogError(const std::string&) override {}
};

// The send step: the reply as the transfer hands it over.
class CannedReply final : public IMessageHandler {
public:
    explicit CannedReply(NC::MessageResponse reply) : reply(std::move(reply)) {}
    Engine::Task<NC::MessageResponse> SendAsync(std::shared_ptr<NC::RequestContext>, NC::ValueKind) override {
        return Give(reply);
    }

private:
    static Engine::Task<NC::MessageResponse> Give(NC::MessageResponse reply) { co_return reply; }
    NC::MessageResponse reply;
};

const std::array<const char*, 4> ContentTypes = {"application/json", "Application/JSON",
                                                 "application/json; charset=utf-8", "text/plain"};
const std::array<const char*, 3> TokenMembers = {"auth", "access_token", "refresh_token"};

// Every token member, at any depth, holds the mask.
bool TokensMasked(const Engine::Json& value) {
    if (value.is_array()) {
        for (const Engine::Json& item : value)
            if (!TokensMasked(item))
                return false;
    } else if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            for (const char* token : TokenMembers)
                if (name == token && member != NC::MessageHandlers::CredentialMask::Masked)
                    return false;
            if (!TokensMasked(member))
                return false;
        }
    }
    return true;
}

// A JSON body masks to JSON with every token member masked. Keys spelled with \u escapes are beyond a
// text rule and are left out.
void CheckMask(const std::string& body) {
    if (body.find("\\u") != std::string::npos)
        return;
    Engine::Json document;
    try {
        document = Engine::JsonFile::Parse(body, "body");
    } catch (const Engine::Exception&) {
        return;
    }
    const std::string masked = NC::MessageHandlers::CredentialMask::MaskTokens(body);
    Engine::Json maskedDocument;
    try {
        maskedDocument = Engine::JsonFile::Parse(masked, "masked");
    } catch (const Engine::Exception&) {
        Fuzz::Expect(false, "masking a JSON body gives text that is not JSON: " + masked);
    }
    Fuzz::Expect(TokensMasked(maskedDocument), "a token member keeps its value: " + masked);
}

NC::MessageResponse Arrived(std::uint8_t flags, std::string body) {
    NC::ResponseHeaderMap headers;
    const std::size_t type = flags >> 4 & 7;
    if (type < ContentTypes.size())
        headers[NC::NetworkConstants::ContentTypeHeader] = ContentTypes[type];
    if (flags & 0x80) {
        headers[NC::NetworkConstants::ContentEncodingHeader] = NC::NetworkConstants::GzipContentEncoding;
        std::optional<std::string> inflated = Engine::Web::GzipInflate(body);
        if (!inflated)
            return NC::MessageResponse(std::nullopt, 200, headers, "the gzip reply is damaged");
        body = std::move(*inflated);
    }
    return NC::MessageResponse(std::move(body), 200, headers, "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const std::string body = Fuzz::Text(data + 1, size - 1);
    CheckMask(body);
    const auto kind = static_cast<NC::ValueKind>((flags & 3) % 3);
    const int maxLength = (flags & 0x0C) == 0 ? 0 : static_cast<int>(body.size() / ((flags >> 2 & 3) + 1));
    Fuzz::ExpectCleanRefusal([&] {
        std::shared_ptr<IMessageHandler> chain = std::make_shared<CannedReply>(Arrived(flags, body));
        chain = std::make_shared<NC::MessageHandlers::LogHandler>(chain, std::make_shared<Logger>(),
                                                                  std::make_shared<Settings>(maxLength));
        chain = std::make_shared<NC::MessageHandlers::StringPayloadHandler>(chain);
        chain = std::make_shared<NC::MessageHandlers::JsonSerializeHandler>(chain, std::make_shared<Converter>());
        auto context = NC::RequestContextBuilder("https://example.invalid/reply", NC::RequestSettings{.method = "GET"},
                                                 Engine::CancellationToken())
                           .Complete();
        auto handle = Engine::Start(chain->SendAsync(context, kind));
        Fuzz::Expect(handle.IsCompleted(), "a canned reply did not complete at once");
        const NC::MessageResponse& reply = handle.Result();
        if (kind == NC::ValueKind::None)
            Fuzz::Expect(!reply.Value(), "a request for no value got one");
        context->Dispose();
    });
    return 0;
}
