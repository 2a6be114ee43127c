#pragma once

#include "engine/core/TypeName.h"
#include "engine/uidoc/BaseField.h"

#include <string>

namespace Engine::UIElements {

// An on/off field with a label. Document attributes "value" ("true"/"false") and "text" (the label).
class Toggle final : public BaseField<bool> {
public:
    const std::string& label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

    bool SetAttribute(std::string_view name, std::string_view value) override;

private:
    std::string label_;
};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::Toggle, "Engine.UIElements.Toggle")
