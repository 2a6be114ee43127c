#include "engine/ui/PersistentMethods.h"

#include <map>
#include <utility>
#include <vector>

namespace Engine::UI {

namespace {

struct Method {
    std::string typeKey;
    std::function<bool(Component&)> call;
};

std::map<std::string, std::vector<Method>>& Methods() {
    static std::map<std::string, std::vector<Method>> methods;
    return methods;
}

} // namespace

void PersistentMethods::Add(const std::string& name, const std::string& typeKey,
                            std::function<bool(Component&)> call) {
    std::vector<Method>& methods = Methods()[name];
    for (Method& method : methods)
        if (method.typeKey == typeKey) {
            method.call = std::move(call);
            return;
        }
    methods.push_back({typeKey, std::move(call)});
}

bool PersistentMethods::Invoke(Component& target, const std::string& name) {
    auto found = Methods().find(name);
    if (found == Methods().end())
        return false;
    // A copy, so that a call that registers methods does not move the list under the loop.
    const std::vector<Method> methods = found->second;
    for (const Method& method : methods)
        if (method.call(target))
            return true;
    return false;
}

} // namespace Engine::UI
