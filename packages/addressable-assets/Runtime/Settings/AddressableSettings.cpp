#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/rendering/Sprite.h"

namespace Kelmora::AddressableAssets::Settings {

void AddressableSettings::Describe(Engine::TypeDescription<AddressableSettings>& type) {
    type.Field("retryCount", &AddressableSettings::retryCount)
        .Field("retryDelay", &AddressableSettings::retryDelay)
        .Field("collectStatistic", &AddressableSettings::collectStatistic)
        .Field("sendStatisticDelay", &AddressableSettings::sendStatisticDelay)
        .Field("fallbackGameObject", &AddressableSettings::fallbackGameObject);
}

int AddressableSettings::RetryDelayMs() const {
    return static_cast<int>(retryDelay * 1000.0f);
}

std::shared_ptr<Engine::Object> AddressableSettings::GetFallbackAsset(std::string_view fullTypeName) const {
    if (fullTypeName == Engine::FullTypeName<Engine::ObjectTemplate>())
        return fallbackGameObject;
    if (fullTypeName == Engine::FullTypeName<Engine::Sprite>())
        return nullptr;
    throw Engine::Exception(Engine::Format("No fallback placeholder object for type {0}", fullTypeName));
}

} // namespace Kelmora::AddressableAssets::Settings
