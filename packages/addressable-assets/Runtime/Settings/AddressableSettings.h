#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace Engine {
class ObjectTemplate;
}

namespace Kelmora::AddressableAssets::Settings {

// The content package's settings asset. Its values are read on every use.
class AddressableSettings : public Engine::ScriptableObject {
public:
    static void Describe(Engine::TypeDescription<AddressableSettings>& type);

    // Attempts per request run.
    int retryCount = 1;
    // Target spacing of attempts, in seconds.
    float retryDelay = 1.0f;
    // Build and log download statistics.
    bool collectStatistic = true;
    // Real time between progress statistic lines, in seconds.
    float sendStatisticDelay = 3.0f;

    // retryDelay in whole milliseconds, truncated toward zero.
    int RetryDelayMs() const;

    // The placeholder for a type: the fallback object template for object templates, none for sprites;
    // any other type fails with "No fallback placeholder object for type <full name>".
    template <class T>
    std::shared_ptr<T> GetFallbackAsset() const {
        return std::static_pointer_cast<T>(GetFallbackAsset(Engine::FullTypeName<T>()));
    }
    virtual std::shared_ptr<Engine::Object> GetFallbackAsset(std::string_view fullTypeName) const;

    void SetFallbackGameObject(std::shared_ptr<Engine::ObjectTemplate> fallback) {
        fallbackGameObject = std::move(fallback);
    }

private:
    std::shared_ptr<Engine::ObjectTemplate> fallbackGameObject;
};

} // namespace Kelmora::AddressableAssets::Settings

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Settings::AddressableSettings,
                 "Kelmora.AddressableAssets.Settings.AddressableSettings")
