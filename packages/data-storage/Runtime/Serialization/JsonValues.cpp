#include "packages/data-storage/Runtime/Serialization/JsonValues.h"

#include "engine/assets/JsonNesting.h"
#include "engine/core/Exceptions.h"
#include "packages/data-storage/Runtime/DataChunk.h"

#include <utility>

namespace Kelmora::DataStorage::Serialization {

namespace {

std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Engine::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

void JsonValues::RemoveNullMembers(nlohmann::ordered_json& json) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (it->is_null()) {
                it = json.erase(it);
            } else {
                RemoveNullMembers(*it);
                ++it;
            }
        }
    } else if (json.is_array()) {
        for (auto& item : json) {
            RemoveNullMembers(item);
        }
    }
}

nlohmann::ordered_json JsonValues::Parse(std::string_view text, std::string_view what) {
    if (Engine::JsonNesting::IsTooDeep(text)) {
        throw Engine::JsonException("Invalid JSON in " + std::string(what) + ": " + Engine::JsonNesting::Fault());
    }
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw Engine::JsonException("Invalid JSON in " + std::string(what) + ": " + e.what(), {}, {},
                                    std::current_exception());
    }
}

std::string JsonValues::Dump(const nlohmann::ordered_json& json, bool indented) {
    try {
        return json.dump(indented ? 2 : -1);
    } catch (const nlohmann::json::exception& e) {
        throw Engine::JsonException(std::string("Cannot write JSON: ") + e.what(), {}, {},
                                    std::current_exception());
    }
}

void JsonValues::ThrowDoesNotFit(const nlohmann::ordered_json& value, int bits, bool isSigned) {
    throw Engine::JsonException("the value " + value.dump() + " does not fit a " + std::to_string(bits) + "-bit " +
                                (isSigned ? "signed" : "unsigned") + " integer");
}

void JsonValues::ReportMemberError(const JsonSerializerSettings& settings, const DataChunk& chunk,
                                   const std::string& member, std::string_view action,
                                   std::exception_ptr error) {
    std::string where = member.empty() ? std::string() : "member '" + member + "' of ";
    auto wrapped = std::make_exception_ptr(Engine::JsonException("Cannot " + std::string(action) + " " +
                                                                     where + "chunk '" + chunk.ContractKey() +
                                                                     "': " + DescribeError(error),
                                                                 member, {}, error));
    ErrorContext context(wrapped, member, member);
    if (settings.error) {
        settings.error(&chunk, context);
    }
    if (!context.Handled()) {
        std::rethrow_exception(wrapped);
    }
}

} // namespace Kelmora::DataStorage::Serialization
