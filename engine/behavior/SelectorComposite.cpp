/*
 * Keeps the index of the child being tried, so a later tick resumes there instead of retrying
 * children that have already failed.
 */
#include "engine/behavior/SelectorComposite.h"

namespace Engine {

void SelectorComposite::Describe(NodeDescription<SelectorComposite>& node) {
    node.Name("Selector").Id("Selector").Category("Flow").Children(NodeChildren::Many);
}

Node::Status SelectorComposite::OnStart() {
    current_ = 0;
    return children().empty() ? Status::Failure : Status::Running;
}

Node::Status SelectorComposite::OnUpdate() {
    while (current_ < children().size()) {
        const Status status = children()[current_]->Tick();
        if (status != Status::Failure)
            return status;
        // Reached only on Failure: a Running child leaves the index in place for the next tick.
        ++current_;
    }
    return Status::Failure;
}

void SelectorComposite::OnEnd() {
    for (const auto& child : children())
        child->Abort();
}

} // namespace Engine
