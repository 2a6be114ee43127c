#pragma once

#include "apps/arena/Spinner.h"
#include "packages/obek/Runtime/Components/EventCue.h"
#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Arena {

// Demo component that shows the frame loop running headless: logs one line per `interval` seconds of
// game time, with the angle of the spinner it watches, and plays its EventCue (field "cue") each beat.
class Heartbeat : public Engine::MonoBehaviour {
public:
    float interval = 1.0f;
    std::string message = "Heartbeat";
    Engine::Ref<Spinner> spinner;
    Engine::Ref<Kelmora::AudioModule::Components::EventCue> cue;

    void Update() override;
    static void Describe(Engine::TypeDescription<Heartbeat>& type);

private:
    double elapsed_ = 0.0;
    int beats_ = 0;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::Heartbeat, "Arena.Heartbeat")
