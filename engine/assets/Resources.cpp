/*
 * Turns a resource path into an asset of the main database, either at once or through a
 * continuation in the player loop that runs the same load.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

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

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path) {
    auto request = std::make_shared<ResourceRequest>();
    const int startFrame = Time::frameCount();
    PlayerLoop::AddContinuation(PlayerLoopTiming::Update, [request, path = std::move(path), startFrame] {
        // A request made in frame 10 waits here until frame 11 or later.
        if (Time::frameCount() <= startFrame)
            return true;
        try {
            // The asset is set before Complete, so a finished request already holds it.
            request->SetAsset(Load(path));
            request->Complete();
        } catch (...) {
            // Failures, including a missing database, end the request instead of escaping into the
            // player loop.
            request->Complete(std::current_exception());
        }
        return false;
    });
    return request;
}

} // namespace Engine
