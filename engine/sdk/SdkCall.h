#pragma once

#include <string>
#include <vector>

namespace Engine::Sdk {

// One call an SDK stand-in received: the operation's name and its arguments as text, in order.
struct SdkCall {
    std::string name;
    std::vector<std::string> arguments;

    bool operator==(const SdkCall&) const = default;
    // "name(a, b)".
    std::string ToString() const;
};

// The calls of one stand-in, in the order they arrived.
class SdkCallLog {
public:
    void Add(std::string name, std::vector<std::string> arguments = {});
    const std::vector<SdkCall>& Calls() const { return calls; }
    // The names only, for tests that check the order.
    std::vector<std::string> Names() const;
    // How many calls of that name arrived.
    int Count(const std::string& name) const;

private:
    std::vector<SdkCall> calls;
};

// The text a recorded flag argument carries.
inline std::string SdkFlag(bool value) {
    return value ? "True" : "False";
}

} // namespace Engine::Sdk
