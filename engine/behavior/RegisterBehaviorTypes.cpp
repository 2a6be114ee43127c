/*
 * Makes the behaviour graph types known to the two registries that loading relies on: one for the
 * asset and agent, one for the nodes that graphs are built from.
 */
#include "engine/behavior/RegisterBehaviorTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/behavior/BehaviorNodeRegistry.h"
#include "engine/behavior/CompareBoolCondition.h"
#include "engine/behavior/CompareFloatCondition.h"
#include "engine/behavior/CompareIntCondition.h"
#include "engine/behavior/IsSetCondition.h"
#include "engine/behavior/NavigateToLocationAction.h"
#include "engine/behavior/NavigateToTargetAction.h"
#include "engine/behavior/ReactiveSequenceComposite.h"
#include "engine/behavior/RepeatModifier.h"
#include "engine/behavior/SelectorComposite.h"
#include "engine/behavior/SequenceComposite.h"
#include "engine/behavior/WaitAction.h"

namespace Engine {

void RegisterBehaviorTypes() {
    TypeRegistry::Register<BehaviorGraph, BehaviorGraphAgent>();
    // A new built-in node type must be added to this list before graph files can refer to it. Only
    // concrete classes belong here: Condition and NavigateAction are abstract, so they take part
    // through their subclasses.
    BehaviorNodeRegistry::Register<SequenceComposite, SelectorComposite, RepeatModifier, WaitAction,
                                   NavigateToLocationAction, NavigateToTargetAction, CompareFloatCondition,
                                   CompareIntCondition, CompareBoolCondition, IsSetCondition,
                                   ReactiveSequenceComposite>();
}

} // namespace Engine
