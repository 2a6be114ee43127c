/*
 * Binds the label's text to an asset field, after Graphic's fields.
 */
#include "engine/ui/TextLabel.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void TextLabel::Describe(TypeDescription<TextLabel>& type) {
    type.Base<Graphic>().Field("text", &TextLabel::text_);
}

} // namespace Engine::UI
