/*
 * Walks the children with a saved index, so those that have succeeded are not ticked again until
 * OnStart resets it.
 */
#include "engine/behavior/SequenceComposite.h"

namespace Engine {

void SequenceComposite::Describe(NodeDescription<SequenceComposite>& node) {
    node.Name("Sequence").Id("Sequence").Category("Flow").Children(NodeChildren::Many);
}

Node::Status SequenceComposite::OnStart() {
    current_ = 0;
    // An empty sequence has nothing that can fail, so it succeeds, unlike an empty selector.
    return children().empty() ? Status::Success : Status::Running;
}

Node::Status SequenceComposite::OnUpdate() {
    while (current_ < children().size()) {
        const Status status = children()[current_]->Tick();
        if (status != Status::Success)
            return status;
        ++current_;
    }
    return Status::Success;
}

void SequenceComposite::OnEnd() {
    for (const auto& child : children())
        child->Abort();
}

} // namespace Engine
