#pragma once

#include "engine/assets/Json.h"

#include <functional>
#include <string>

namespace Engine {

class Node;
class NodeBinder;

// One described field of a node type (NodeDescription::Field).
struct BehaviorNodeField {
    std::string name;
    // "float", "Vector3", ... for messages and tools; a plain (unbindable) field's C++ kind otherwise.
    std::string typeText;
    // Blackboard fields: the variable bound when the file leaves the field out (if the blackboard has a
    // fitting one).
    std::string defaultVariable;
    bool bindable = false;
    // Sets the field of `node` from its file value (null when the file leaves it out).
    std::function<void(Node& node, const Json* value, const BehaviorNodeField& self, NodeBinder& binder)>
        bind;
};

} // namespace Engine
