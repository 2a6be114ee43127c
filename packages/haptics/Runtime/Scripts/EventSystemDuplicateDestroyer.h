#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

namespace Kelmora::Haptics {

// Sits beside an event system: when created, destroys its own object if more than one active event
// system exists (a scene brought its own beside the one already running). No fields.
class EventSystemDuplicateDestroyer : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<EventSystemDuplicateDestroyer>& type) { (void)type; }

    void Awake() override;
};

} // namespace Kelmora::Haptics

ENGINE_TYPE_NAME(Kelmora::Haptics::EventSystemDuplicateDestroyer, "Kelmora.Haptics.EventSystemDuplicateDestroyer")
