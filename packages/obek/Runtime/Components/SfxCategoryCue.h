#pragma once

#include "packages/obek/Runtime/Components/BaseAudioCueContainer.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <vector>

namespace Kelmora::AudioModule::Components {

// Plays the cue of a category (at most one per object). Field "categories": entries {"categoryId" (a
// text asset), "cue"}; a category is matched by its asset's name.
class SfxCategoryCue : public BaseAudioCueContainer {
public:
    struct Category {
        std::shared_ptr<Engine::TextAsset> categoryId;
        std::shared_ptr<Cue::SfxCue> cue;

        static void Describe(Engine::TypeDescription<Category>& type);
    };

    static void Describe(Engine::TypeDescription<SfxCategoryCue>& type);

    // The cue of the first entry whose category has the given asset's name; no match plays nothing.
    void Play_SFX(const std::shared_ptr<Engine::TextAsset>& cueCategory);

    void SetCategories(std::vector<Category> value) { categories = std::move(value); }

private:
    std::vector<Category> categories;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::SfxCategoryCue, "Kelmora.AudioModule.Components.SfxCategoryCue")
ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::SfxCategoryCue::Category,
                 "Kelmora.AudioModule.Components.SfxCategoryCue.Category")
