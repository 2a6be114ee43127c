#pragma once

#include "packages/obek/Runtime/Music/IMusicZone.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Music {

// Music zones registered by category (the category text asset's name), switched on and off by category.
class IMusicZoneController {
public:
    virtual ~IMusicZoneController() = default;
    virtual void Register(IMusicZone& zone) = 0;
    virtual void Unregister(IMusicZone& zone) = 0;
    virtual void EnableZone(const std::shared_ptr<Engine::TextAsset>& categoryId) = 0;
    virtual void DisableZone(const std::shared_ptr<Engine::TextAsset>& categoryId) = 0;
};

} // namespace Kelmora::AudioModule::Music

ENGINE_TYPE_NAME(Kelmora::AudioModule::Music::IMusicZoneController, "Kelmora.AudioModule.Music.IMusicZoneController")
