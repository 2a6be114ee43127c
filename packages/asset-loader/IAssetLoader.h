#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateComponent.h"
#include "engine/content/AssetType.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Kelmora::AssetLoader {

// What a load of T gives: for a component type, the loaded object template seen through its root's T
// (empty when the root has none; nothing is instantiated); for any other engine object type, the asset.
template <class T>
using LoadResult =
    std::conditional_t<std::is_base_of_v<Engine::Component, T>, Engine::TemplateComponent<T>, std::shared_ptr<T>>;

// Obtains an asset by its key. The typed LoadAsync<T> is a template (C++ has no virtual templates)
// over the one virtual operation, LoadErasedAsync, which takes the engine's type info:
//
//   std::shared_ptr<MusicCue> cue = co_await loader->LoadAsync<MusicCue>("Music/Menu", token);
//   Engine::TemplateComponent<PauseWindow> window = co_await loader->LoadAsync<PauseWindow>(key, token);
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    template <class T>
    Engine::Task<LoadResult<T>> LoadAsync(std::string guid, Engine::CancellationToken token) {
        return As<T>(LoadErasedAsync(Engine::Content::AssetType::Of<T>(), std::move(guid), std::move(token)),
                     Engine::Content::AssetType::Of<T>().FullName());
    }

    // The asset of `type`, or null; for a component type the object template whose root carries it, or
    // null when the root does not.
    virtual Engine::Task<std::shared_ptr<Engine::Object>> LoadErasedAsync(const Engine::Content::AssetType& type,
                                                                          std::string guid,
                                                                          Engine::CancellationToken token) = 0;

protected:
    // The typed view of an erased result; an object of another type throws InvalidCastException.
    template <class T>
    static LoadResult<T> Cast(std::shared_ptr<Engine::Object> loaded, const std::string& typeName) {
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            return Engine::TemplateComponent<T>(std::dynamic_pointer_cast<Engine::ObjectTemplate>(loaded));
        } else {
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(loaded);
            if (loaded && !typed)
                throw Engine::InvalidCastException("The loaded object is not a " + typeName + ".");
            return typed;
        }
    }

private:
    template <class T>
    static Engine::Task<LoadResult<T>> As(Engine::Task<std::shared_ptr<Engine::Object>> run, std::string typeName) {
        std::shared_ptr<Engine::Object> loaded = co_await std::move(run);
        co_return Cast<T>(std::move(loaded), typeName);
    }
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::IAssetLoader, "Kelmora.AssetLoader.IAssetLoader")
