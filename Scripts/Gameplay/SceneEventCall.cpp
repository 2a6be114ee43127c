#include "Scripts/Gameplay/SceneEventCall.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Game::Gameplay {

void SceneEventCall::Describe(Engine::TypeDescription<SceneEventCall>& type) {
    type.Field("target", &SceneEventCall::target)
        .Field("method", &SceneEventCall::method)
        .Field("argument", &SceneEventCall::argument);
}

void SceneEventCall::Invoke() const {
    Engine::Object* object = target.Get();
    if (object == nullptr)
        return;
    if (method == "SetEnabled") {
        if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(object)) {
            behaviour->SetEnabled(argument);
            return;
        }
    } else if (method == "SetActive") {
        if (auto* gameObject = dynamic_cast<Engine::GameObject*>(object)) {
            gameObject->SetActive(argument);
            return;
        }
    }
    Engine::Debug::LogError("Scene event call: '" + object->name() + "' has no method '" + method + "'.",
                            object);
}

void SceneEventCall::InvokeAll(const std::vector<SceneEventCall>& calls) {
    for (const SceneEventCall& call : calls)
        call.Invoke();
}

} // namespace Game::Gameplay
