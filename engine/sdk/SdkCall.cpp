/*
 * Appends calls to a vector in arrival order and answers questions about them by walking it;
 * nothing is removed or merged, so repeated calls stay separate entries.
 */
#include "engine/sdk/SdkCall.h"

#include <algorithm>
#include <utility>

namespace Engine::Sdk {

std::string SdkCall::ToString() const {
    std::string text = name + "(";
    // The separator precedes each argument but the first: two give "name(a, b)", none gives
    // "name()".
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text += (i == 0 ? "" : ", ") + arguments[i];
    return text + ")";
}

void SdkCallLog::Add(std::string name, std::vector<std::string> arguments) {
    calls.push_back(SdkCall{std::move(name), std::move(arguments)});
}

std::vector<std::string> SdkCallLog::Names() const {
    std::vector<std::string> names;
    names.reserve(calls.size());
    for (const SdkCall& call : calls)
        names.push_back(call.name);
    return names;
}

// Matches the whole name, case included; an unknown name gives 0.
int SdkCallLog::Count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const SdkCall& call) { return call.name == name; }));
}

} // namespace Engine::Sdk
