#pragma once

#include "engine/behavior/Action.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

namespace Engine {

// "Wait": running until "Duration" seconds of game time (Time::deltaTime, so it stands still at time
// scale 0) have passed on the ticks after the one it started in; then success. A duration of 0 or less
// succeeds at once; a negative literal duration is refused when the graph loads.
class WaitAction final : public Action {
public:
    static void Describe(NodeDescription<WaitAction>& node);

    void Validate() const override;

    BlackboardField<float> Duration{1.0f};

protected:
    Status OnStart() override;
    Status OnUpdate() override;

private:
    double elapsed_ = 0.0;
    float duration_ = 0.0f;
    bool startTick_ = false;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::WaitAction, "Engine.WaitAction")
