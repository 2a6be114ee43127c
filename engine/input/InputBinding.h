#pragma once

#include <string>

namespace Engine {

// One binding of an input-actions description, as written: "name", "id", "path", "interactions",
// "processors", "groups" (joined by ';'), "action" (the action's name or id), "isComposite",
// "isPartOfComposite". A composite's "path" is the composite's registered name and its parts follow it;
// a part's "name" is the part's name.
//
// As a binding mask (InputActionAsset::SetBindingMask, FindBinding) only the members that are set
// count: a binding matches when each set member matches (groups: any shared group).
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    static InputBinding MaskByGroup(std::string group) {
        InputBinding mask;
        mask.groups = std::move(group);
        return mask;
    }

    // This binding, taken as a mask, matches `binding`.
    bool Matches(const InputBinding& binding) const;
    bool operator==(const InputBinding&) const = default;
};

} // namespace Engine
