/*
 * Adds up frame time and logs a numbered beat for each full interval that has passed.
 */
#include "apps/arena/Heartbeat.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Arena {

void Heartbeat::Update() {
    // A zero interval would never reduce elapsed_, so the loop below would not end.
    if (interval <= 0.0f)
        return;
    elapsed_ += Engine::Time::deltaTime();
    // A long frame yields several beats: with interval 1 and elapsed_ 2.5, two are logged and 0.5
    // carries over.
    while (elapsed_ >= interval) {
        elapsed_ -= interval;
        ++beats_;
        if (spinner)
            Engine::Debug::Log(Engine::Format("{0} {1} at {2:0.0} s, spinner at {3:0}°", message, beats_,
                                              Engine::Time::time(), spinner->transform().eulerAngles().y));
        else
            Engine::Debug::Log(Engine::Format("{0} {1} at {2:0.0} s", message, beats_, Engine::Time::time()));
        if (auto* sound = cue.Get())
            sound->Play_SFX();
    }
}

void Heartbeat::Describe(Engine::TypeDescription<Heartbeat>& type) {
    type.Field("interval", &Heartbeat::interval)
        .Field("message", &Heartbeat::message)
        .Field("spinner", &Heartbeat::spinner)
        .Field("cue", &Heartbeat::cue);
}

} // namespace Arena
