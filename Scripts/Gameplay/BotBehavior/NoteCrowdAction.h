#pragma once

#include "engine/behavior/Action.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// "Note Crowd": Crowd = the object of the crowd Target belongs to now (its leader's object for a member,
// the object itself for an enabled leader), none for a free unit; success when Target holds an object,
// failure (Crowd then none) otherwise. A chase notes its target's crowd when it begins, so that
// "Chase Target Holds" can tell when the target has changed hands.
//
// It finishes in the tick it starts.
class NoteCrowdAction final : public Engine::Action {
public:
    static void Describe(Engine::NodeDescription<NoteCrowdAction>& node);

    Engine::BlackboardField<Engine::Ref<Engine::GameObject>> Target;
    Engine::BlackboardField<Engine::Ref<Engine::GameObject>> Crowd;

protected:
    Status OnUpdate() override;
};

ENGINE_TYPE_NAME(NoteCrowdAction, "NoteCrowdAction")
