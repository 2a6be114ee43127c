#pragma once

// Engine::BehaviorNodeRegistry: node types by the id graph files name them with (and by full type name).
// A node type T derives from Node, names itself with ENGINE_TYPE_NAME and describes itself with
//     static void Describe(Engine::NodeDescription<T>& node);
// An area registers its nodes from one function its installer or the app calls before graphs load, as
// asset types are registered (engine/assets/TypeRegistry.h says why registration is explicit):
//
//     void RegisterBotBehaviorNodes() {
//         Engine::BehaviorNodeRegistry::Register<CalculateAvoidanceAction, DetectEnemiesAction>();
//     }
//
// Registering a type twice is harmless. Main thread only; the registry lives as long as the process.

#include "engine/behavior/BehaviorNodeType.h"
#include "engine/behavior/Node.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

template <class T>
concept DescribableNode = requires(NodeDescription<T>& node) {
    T::Describe(node);
};

class BehaviorNodeRegistry {
public:
    // Throws InvalidOperationException when another type already uses the id or the type name (as either).
    template <class... T>
    static void Register() {
        (Get<T>(), ...);
    }

    template <class T>
    static const BehaviorNodeType& Get();

    // By id, else by full type name; null when neither is registered.
    static const BehaviorNodeType* Find(std::string_view idOrTypeName);
    static const BehaviorNodeType* Find(std::type_index type);
    // Every registered type in registration order.
    static std::vector<const BehaviorNodeType*> All();

private:
    static std::unique_ptr<BehaviorNodeType> Make(std::string typeName, std::type_index type,
                                                  std::function<std::unique_ptr<Node>()> create);
    static const BehaviorNodeType& Add(std::unique_ptr<BehaviorNodeType> type);
};

template <class T>
const BehaviorNodeType& BehaviorNodeRegistry::Get() {
    static_assert(std::is_base_of_v<Node, T>, "BehaviorNodeRegistry: a node type derives from Engine::Node");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "BehaviorNodeRegistry: a node type must be default-constructible and not abstract");
    static_assert(
        DescribableNode<T>,
        "BehaviorNodeRegistry: a node type needs static void Describe(Engine::NodeDescription<T>&)");
    if (const BehaviorNodeType* found = Find(std::type_index(typeid(T))))
        return *found;
    auto type = Make(std::string(FullTypeName<T>()), std::type_index(typeid(T)),
                     []() -> std::unique_ptr<Node> { return std::make_unique<T>(); });
    type->name_ = std::string(Engine::TypeName<T>());
    NodeDescription<T> description(*type);
    T::Describe(description);
    return Add(std::move(type));
}

} // namespace Engine
