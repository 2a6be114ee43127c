#pragma once

#include "engine/content/AssetType.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <string>
#include <type_traits>

namespace Kelmora::AssetLoader {

// Creates a scene object from the object template of a content key, with its dependencies injected,
// and gives its component of a type. CreateAsync<T> is a template over the one virtual operation,
// CreateErasedAsync, which takes the engine's type info:
//
//   PauseWindow* window = co_await factory->CreateAsync<PauseWindow>("Windows/Pause", &root, token);
class IPrefabFactory {
public:
    virtual ~IPrefabFactory() = default;

    template <class T>
    Engine::Task<T*> CreateAsync(std::string path, Engine::Transform* parent, Engine::CancellationToken token) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "object templates are created for a component type");
        return As<T>(CreateErasedAsync(Engine::Content::AssetType::Of<T>(), std::move(path),
                                       Engine::Ref<Engine::Transform>(parent), std::move(token)));
    }

    // The new object's component of `type` (a component type); null when the template's root has none.
    virtual Engine::Task<Engine::Component*> CreateErasedAsync(const Engine::Content::AssetType& type, std::string path,
                                                               Engine::Ref<Engine::Transform> parent,
                                                               Engine::CancellationToken token) = 0;

private:
    template <class T>
    static Engine::Task<T*> As(Engine::Task<Engine::Component*> run) {
        Engine::Component* created = co_await std::move(run);
        co_return dynamic_cast<T*>(created);
    }
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::IPrefabFactory, "Kelmora.AssetLoader.IPrefabFactory")
