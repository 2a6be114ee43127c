/*
 * Searches a behavior tree depth first for the chase that is running now.
 */
#pragma once

#include "engine/behavior/NavigateToTargetAction.h"
#include "engine/behavior/Node.h"

namespace GameplayTests {

// The running "NavigateToTarget" node under `node`, if any.
inline const Engine::NavigateToTargetAction* RunningChase(const Engine::Node* node) {
    // A node that is not running ends the search for its whole subtree, so a chase left below it
    // is not reported.
    if (node == nullptr || !node->IsRunning())
        return nullptr;
    if (const auto* chase = dynamic_cast<const Engine::NavigateToTargetAction*>(node))
        return chase;
    for (const auto& child : node->children())
        if (const Engine::NavigateToTargetAction* found = RunningChase(child.get()))
            return found;
    return nullptr;
}

} // namespace GameplayTests
