#pragma once

#include "engine/behavior/Node.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

#include <cstddef>

namespace Engine {

// "Selector": tries its children in order, moving on to the next one in the same tick when a child
// fails. Succeeds as soon as a child succeeds (the children after it do not run); fails when the last
// child fails (at once when it has none); running while a child runs, which the next tick resumes.
class SelectorComposite final : public Node {
public:
    static void Describe(NodeDescription<SelectorComposite>& node);

protected:
    Status OnStart() override;
    Status OnUpdate() override;
    void OnEnd() override;

private:
    std::size_t current_ = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::SelectorComposite, "Engine.SelectorComposite")
