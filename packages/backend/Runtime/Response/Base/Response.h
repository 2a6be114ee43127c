#pragma once

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/JsonInteger.h"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

namespace Kelmora::Backend::Response::Base {

// The root of the backend's reply records; it has no members.
class Response {
public:
    virtual ~Response() = default;

protected:
    Response() = default;
    Response(const Response&) = default;
    Response& operator=(const Response&) = default;
};

// Reads member `name` into `member` as the JSON library's defaults do: an absent member or a null keeps
// the member's default; a value of another type is a type error, a number out of an integer member's
// range a JsonException.
template <class T>
void ReadMember(const nlohmann::ordered_json& json, const char* name, T& member) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null())
        return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        member = JsonInteger<T>(*found, name);
    else
        found->get_to(member);
}

} // namespace Kelmora::Backend::Response::Base

ENGINE_TYPE_NAME(Kelmora::Backend::Response::Base::Response, "Kelmora.Backend.Response.Base.Response")
