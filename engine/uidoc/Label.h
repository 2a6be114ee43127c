#pragma once

#include "engine/core/TypeName.h"
#include "engine/uidoc/TextElement.h"

namespace Engine::UIElements {

// A text. In documents: {"type": "Label", "name": "user-id", "text": "Not logged in"}.
class Label final : public TextElement {};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::Label, "Engine.UIElements.Label")
