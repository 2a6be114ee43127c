#pragma once

#include "packages/obek/Runtime/Ambience/IAmbienceZone.h"

#include "engine/core/TypeName.h"

namespace Kelmora::AudioModule::Ambience {

// Ambience as a whole: enabled, muted, and the zones it listens for.
class IAmbienceController {
public:
    virtual ~IAmbienceController() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void MuteZones() = 0;
    virtual void ResumeZones() = 0;
    virtual void RegisterZone(IAmbienceZone& zone) = 0;
    virtual void UnregisterZone(IAmbienceZone& zone) = 0;
    virtual void ClearZones() = 0;
};

} // namespace Kelmora::AudioModule::Ambience

ENGINE_TYPE_NAME(Kelmora::AudioModule::Ambience::IAmbienceController,
                 "Kelmora.AudioModule.Ambience.IAmbienceController")
