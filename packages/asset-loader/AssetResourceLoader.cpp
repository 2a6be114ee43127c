#include "packages/asset-loader/AssetResourceLoader.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateRoot.h"
#include "engine/tasks/Waits.h"

#include <functional>

namespace Kelmora::AssetLoader {

Engine::Task<std::shared_ptr<Engine::Object>> AssetResourceLoader::LoadErasedAsync(
    const Engine::Content::AssetType& type, std::string guid, Engine::CancellationToken token) {
    return Load(&type, std::move(guid), std::move(token));
}

Engine::Task<std::shared_ptr<Engine::Object>> AssetResourceLoader::Load(const Engine::Content::AssetType* type,
                                                                        std::string guid,
                                                                        Engine::CancellationToken token) {
    std::shared_ptr<Engine::ResourceRequest> request = Engine::Resources::LoadAsync(guid);
    std::function<bool()> done = [request] { return request->isDone(); };
    co_await Engine::WaitUntil(std::move(done), token);
    if (request->error())
        std::rethrow_exception(request->error());
    std::shared_ptr<Engine::Object> asset = request->asset();
    if (!type->IsComponent())
        co_return asset;
    auto original = std::dynamic_pointer_cast<Engine::ObjectTemplate>(asset);
    const Engine::TypeInfo* component = type->ComponentInfo();
    if (!original || component == nullptr || !Engine::TemplateRoot::Carries(*original, *component))
        co_return nullptr;
    co_return original;
}

} // namespace Kelmora::AssetLoader
