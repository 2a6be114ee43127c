#pragma once

#include "engine/behavior/Node.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

namespace Engine {

// "Repeat": runs its one child again each time it ends, whatever the child's result; the child restarts
// on the tick after it ended (a child that ends at once runs once per tick). Field "Count": 0 (default)
// repeats forever, n > 0 succeeds when the child has ended n times. A negative count is refused.
class RepeatModifier final : public Node {
public:
    static void Describe(NodeDescription<RepeatModifier>& node);

    void Validate() const override;

    int Count = 0;

protected:
    Status OnStart() override;
    Status OnUpdate() override;
    void OnEnd() override;

private:
    int completed_ = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::RepeatModifier, "Engine.RepeatModifier")
