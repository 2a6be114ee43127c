/*
 * Loads an object template by its Resources path and turns a null result into an
 * InjectionException that names the path, so callers get a non-null pointer.
 */
#include "engine/di/TemplateInstantiation.h"

#include "engine/assets/Resources.h"

namespace Engine::DI {

std::shared_ptr<ObjectTemplate> LoadTemplateResource(const std::string& path) {
    std::shared_ptr<ObjectTemplate> loaded = Resources::Load<ObjectTemplate>(path);
    if (!loaded)
        throw InjectionException("No object template was found in Resources at '" + path + "'" +
                                 ResolveChain::WhileBuilding() + ".");
    return loaded;
}

} // namespace Engine::DI
