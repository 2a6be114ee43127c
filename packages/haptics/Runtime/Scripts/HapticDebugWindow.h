#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

namespace Kelmora::Haptics {

// The root of the haptics test window's template. No fields; Close() does nothing.
class HapticDebugWindow : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<HapticDebugWindow>& type) { (void)type; }

    void Close() {}
};

} // namespace Kelmora::Haptics

ENGINE_TYPE_NAME(Kelmora::Haptics::HapticDebugWindow, "Kelmora.Haptics.HapticDebugWindow")
