#pragma once

namespace Engine {

class ObjectTemplate;
class TypeInfo;

// Questions about an object template's root object that need no clone.
class TemplateRoot {
public:
    // Whether the root carries a component of `type` or of a registered type whose description extends
    // it. Component types the registry does not know do not match.
    static bool Carries(const ObjectTemplate& original, const TypeInfo& type);
};

} // namespace Engine
