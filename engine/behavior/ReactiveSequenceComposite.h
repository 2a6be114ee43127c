#pragma once

#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/Node.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

#include <cstddef>

namespace Engine {

// "ReactiveSequence": a sequence that keeps checking the children it has already passed while a later
// child runs, and aborts that child as soon as one of them no longer succeeds.
//
// It starts like "Sequence": children run in order in the same tick while they succeed. While child k
// runs over several ticks, every "Interval" seconds of game time (0, the default: every tick) children
// 0 … k-1 are ticked again, in order, before child k: the first one that fails aborts child k and the
// node fails; a child that does not finish in the tick it starts counts as failing there (it is
// aborted). So the children before the one that runs are meant to be conditions and instant actions:
//
//   {"type": "ReactiveSequence", "fields": {"Interval": 0.2}, "children": [
//     {"type": "IsSet", "fields": {"Variable": {"variable": "Target"}}},
//     {"type": "NavigateToTarget", "fields": {"Target": {"variable": "Target"}}}]}
//
// stops the walk within 0.2 s of the target's loss. The interval counts scaled game time
// (Time::deltaTime) on the ticks that find a later child running, from the node's start, so checks stand
// still at time scale 0. A negative or non-finite literal interval is refused when the graph loads. Succeeds
// when the last child succeeds (at once without children); ending or aborting it aborts the running child.
class ReactiveSequenceComposite final : public Node {
public:
    static void Describe(NodeDescription<ReactiveSequenceComposite>& node);

    void Validate() const override;

    BlackboardField<float> Interval{0.0f};

protected:
    Status OnStart() override;
    Status OnUpdate() override;
    void OnEnd() override;

private:
    // Ticks the children before the running one; false at the first that does not succeed.
    bool Recheck();
    bool RecheckDue();

    std::size_t current_ = 0;
    double sinceCheck_ = 0.0;
    bool runningSinceLastTick_ = false;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::ReactiveSequenceComposite, "Engine.ReactiveSequenceComposite")
