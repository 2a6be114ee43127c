#pragma once

// Engine::BehaviorNodeType: a registered node type: the key graph files use for it (its id), its name,
// category and story text, how many children it takes, its fields, and a factory. Built by
// BehaviorNodeRegistry::Register<T>() from T's Describe(NodeDescription<T>&); lives as long as the
// process.

#include "engine/behavior/BehaviorNodeField.h"
#include "engine/behavior/NodeChildren.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Node;

class BehaviorNodeType {
public:
    // The key of the type in graph files: the id the description gives, else the full type name.
    const std::string& Id() const { return id_; }
    // The C++ type's full name (ENGINE_TYPE_NAME); files may use it in place of the id.
    const std::string& TypeName() const { return typeName_; }
    // The display name ("Detect Enemies"); the short type name when the description gives none.
    const std::string& Name() const { return name_; }
    const std::string& Category() const { return category_; }
    const std::string& Story() const { return story_; }
    NodeChildren Children() const { return children_; }
    std::type_index Type() const { return type_; }
    const std::vector<BehaviorNodeField>& Fields() const { return fields_; }
    const BehaviorNodeField* FindField(std::string_view name) const;

    // A new node of this type with its default field values.
    std::unique_ptr<Node> Create() const;

private:
    friend class BehaviorNodeRegistry;
    template <class T>
    friend class NodeDescription;

    BehaviorNodeType(std::string typeName, std::type_index type,
                     std::function<std::unique_ptr<Node>()> create)
        : id_(typeName), typeName_(std::move(typeName)), type_(type), create_(std::move(create)) {}

    std::string id_;
    std::string typeName_;
    std::string name_;
    std::string category_;
    std::string story_;
    NodeChildren children_ = NodeChildren::None;
    std::type_index type_;
    std::vector<BehaviorNodeField> fields_;
    std::function<std::unique_ptr<Node>()> create_;
};

} // namespace Engine
