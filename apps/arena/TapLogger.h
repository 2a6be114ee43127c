#pragma once

// Arena.TapLogger: logs the taps an InputListener (field "listener") hears, as
// "Tapped <object> at (x, y, z)", so a scripted tap can be seen reaching the scene headless.

#include "engine/assets/Fwd.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/InputListener.h"

namespace Arena {

class TapLogger : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<TapLogger>& type);

    void OnEnable() override;
    void OnDisable() override;

    int taps() const { return taps_; }

private:
    Engine::Ref<Kelmora::InputSystem::SceneTapping::InputListener> listener;
    Engine::EventSubscription subscription;
    int taps_ = 0;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::TapLogger, "Arena.TapLogger")
