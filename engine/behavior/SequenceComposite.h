#pragma once

#include "engine/behavior/Node.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

#include <cstddef>

namespace Engine {

// "Sequence": runs its children in order, moving on to the next one in the same tick when a child
// succeeds. Fails as soon as a child fails (the children after it do not run); succeeds when the last
// child succeeds (at once when it has none); running while a child runs, which the next tick resumes.
class SequenceComposite final : public Node {
public:
    static void Describe(NodeDescription<SequenceComposite>& node);

protected:
    Status OnStart() override;
    Status OnUpdate() override;
    void OnEnd() override;

private:
    std::size_t current_ = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::SequenceComposite, "Engine.SequenceComposite")
