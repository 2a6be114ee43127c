#include "engine/assets/Resources.h"

#include "engine/core/Exceptions.h"

namespace Engine {

std::shared_ptr<Object> Resources::Load(const std::string& path) {
    const std::shared_ptr<AssetDatabase>& database = AssetDatabase::Main();
    if (!database)
        throw InvalidOperationException("Resources::Load(\"" + path + "\"): no asset database is open.");
    const std::optional<std::string> file = database->FindResource(path);
    if (!file)
        return nullptr;
    return database->Load(*file);
}

} // namespace Engine
