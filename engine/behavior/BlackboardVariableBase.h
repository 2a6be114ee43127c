#pragma once

// Engine::BlackboardVariableBase: a named, typed variable of a blackboard, shared by the blackboard and
// the node fields bound to it. The typed side is BlackboardVariable<T> (BlackboardVariable.h).

#include "engine/assets/Json.h"
#include "engine/behavior/BlackboardVariableType.h"

#include <memory>
#include <string>

namespace Engine {

class AssetReader;
class AssetWriter;
class Component;
class TypeInfo;

class BlackboardVariableBase {
public:
    virtual ~BlackboardVariableBase();
    BlackboardVariableBase(const BlackboardVariableBase&) = delete;
    BlackboardVariableBase& operator=(const BlackboardVariableBase&) = delete;

    const std::string& name() const { return name_; }
    BlackboardVariableType type() const { return type_; }
    // Component variables: the declared component type; null for any component (and other kinds).
    const TypeInfo* componentType() const { return componentType_; }
    // "float", ..., the component type's full name, "Component".
    std::string TypeText() const;
    // Whether a component may be stored here (Component variables of a declared type check it).
    bool AcceptsComponent(const Component& component) const;

    // A new variable of this name and type holding a copy of this value.
    virtual std::shared_ptr<BlackboardVariableBase> Clone() const = 0;
    // Reads a value written in a file (FieldCodec form of the stored type); failures name the path.
    virtual void ReadValue(const Json& value, AssetReader& reader) = 0;
    virtual Json WriteValue(AssetWriter& writer) const = 0;

    // A variable of the given kind with its default value (0, false, zero, null, empty). Throws
    // ArgumentException for an empty name.
    static std::shared_ptr<BlackboardVariableBase> Create(std::string name, BlackboardVariableType type,
                                                          const TypeInfo* componentType = nullptr);

protected:
    BlackboardVariableBase(std::string name, BlackboardVariableType type, const TypeInfo* componentType);

private:
    std::string name_;
    BlackboardVariableType type_;
    const TypeInfo* componentType_;
};

} // namespace Engine
