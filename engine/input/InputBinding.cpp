/*
 * Compares a binding with a mask, where empty members place no condition.
 */
#include "engine/input/InputBinding.h"

#include <sstream>
#include <vector>

namespace Engine {

namespace {

// Empty pieces are dropped, so ";A;;B" gives "A" and "B".
std::vector<std::string> Groups(const std::string& groups) {
    std::vector<std::string> list;
    std::stringstream stream(groups);
    std::string group;
    while (std::getline(stream, group, ';'))
        if (!group.empty())
            list.push_back(group);
    return list;
}

} // namespace

// Set members must all match exactly, but one shared group is enough: mask "A;B" accepts groups
// "B;C" and refuses a binding without groups.
bool InputBinding::Matches(const InputBinding& binding) const {
    if (!name.empty() && name != binding.name)
        return false;
    if (!id.empty() && id != binding.id)
        return false;
    if (!path.empty() && path != binding.path)
        return false;
    if (!action.empty() && action != binding.action)
        return false;
    if (groups.empty())
        return true;
    for (const std::string& wanted : Groups(groups))
        for (const std::string& group : Groups(binding.groups))
            if (wanted == group)
                return true;
    return false;
}

} // namespace Engine
