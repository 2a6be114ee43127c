#pragma once

// Kelmora::AssetLoader::IPrefabFactory: creates a scene object from an object template, with the
// dependencies of its components injected, under a parent, and gives its component of type T:
//
//   Engine::UI::Canvas* canvas = co_await prefabFactory->CreateAsync<Engine::UI::Canvas>(path, parent, token);
//
// `path` is the template's content key. Implementations give CreateObjectAsync: the created object's
// component that `find` picks (null when it has none, which fails the creation).

#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <string>
#include <type_traits>

namespace Kelmora::AssetLoader {

class IPrefabFactory {
public:
    using ComponentFinder = Engine::Component* (*)(Engine::GameObject& root);

    virtual ~IPrefabFactory() = default;

    template <class T>
    Engine::Task<T*> CreateAsync(std::string path, Engine::Transform* parent,
                                 Engine::CancellationToken cancellationToken = {}) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "CreateAsync gives a component");
        return As<T>(CreateObjectAsync(std::move(path), parent,
                                       [](Engine::GameObject& root) -> Engine::Component* {
                                           return root.GetComponent<T>();
                                       },
                                       std::move(cancellationToken)));
    }

    virtual Engine::Task<Engine::Component*> CreateObjectAsync(std::string path, Engine::Transform* parent,
                                                               ComponentFinder find,
                                                               Engine::CancellationToken cancellationToken) = 0;

private:
    template <class T>
    static Engine::Task<T*> As(Engine::Task<Engine::Component*> creation) {
        Engine::Component* component = co_await std::move(creation);
        co_return static_cast<T*>(component);
    }
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::IPrefabFactory, "Kelmora.AssetLoader.IPrefabFactory")
