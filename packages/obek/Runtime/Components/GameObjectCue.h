#pragma once

#include "packages/obek/Runtime/Components/BaseAudioCueContainer.h"

#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// Plays its cue (field "cue") every time the component is enabled.
class GameObjectCue : public BaseAudioCueContainer {
public:
    static void Describe(Engine::TypeDescription<GameObjectCue>& type);

    void SetCue(std::shared_ptr<Cue::SfxCue> value) { cue = std::move(value); }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Cue::SfxCue> cue;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::GameObjectCue, "Kelmora.AudioModule.Components.GameObjectCue")
