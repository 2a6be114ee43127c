/*
 * Listens for taps while enabled, counting and logging each one.
 */
#include "apps/arena/TapLogger.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace Arena {

void TapLogger::Describe(Engine::TypeDescription<TapLogger>& type) {
    type.Field("listener", &TapLogger::listener);
}

void TapLogger::OnEnable() {
    auto* target = listener.Get();
    // Without a listener the component stays idle and taps() remains 0.
    if (target == nullptr)
        return;
    subscription = target->OnTapEvent.Subscribe([this](Engine::GameObject* subject, Engine::Vector3 point) {
        ++taps_;
        Engine::Debug::Log(Engine::Format("Tapped {0} at ({1:F2}, {2:F2}, {3:F2})", subject->name(), point.x,
                                          point.y, point.z));
    });
}

// The callback captures this, so it is dropped here; enabling again subscribes anew and the count
// goes on.
void TapLogger::OnDisable() {
    subscription.Dispose();
}

} // namespace Arena
