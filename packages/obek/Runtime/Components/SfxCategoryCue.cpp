/*
 * Looks up a cue by category name and passes it to the base container's Handle; a null category is
 * ignored.
 */
#include "packages/obek/Runtime/Components/SfxCategoryCue.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Components {

void SfxCategoryCue::Category::Describe(Engine::TypeDescription<Category>& type) {
    type.Field("categoryId", &Category::categoryId).Field("cue", &Category::cue);
}

void SfxCategoryCue::Describe(Engine::TypeDescription<SfxCategoryCue>& type) {
    type.Base<BaseAudioCueContainer>().Field("categories", &SfxCategoryCue::categories);
}

void SfxCategoryCue::Play_SFX(const std::shared_ptr<Engine::TextAsset>& cueCategory) {
    if (!cueCategory)
        return;
    for (const Category& category : categories) {
        // Names are compared, not pointers, so two assets with the same name match; entries
        // without a category are skipped.
        if (category.categoryId && category.categoryId->name() == cueCategory->name()) {
            Handle(category.cue);
            return;
        }
    }
}

} // namespace Kelmora::AudioModule::Components
