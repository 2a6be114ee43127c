#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Music {

// A music zone as the zone controller sees it: its category and its on/off switch.
class IMusicZone {
public:
    virtual ~IMusicZone() = default;
    virtual std::shared_ptr<Engine::TextAsset> CategoryId() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

} // namespace Kelmora::AudioModule::Music

ENGINE_TYPE_NAME(Kelmora::AudioModule::Music::IMusicZone, "Kelmora.AudioModule.Music.IMusicZone")
