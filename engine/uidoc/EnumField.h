#pragma once

#include "engine/core/TypeName.h"
#include "engine/uidoc/BaseField.h"

#include <string>
#include <vector>

namespace Engine::UIElements {

// A choice among an enumeration's values, held as the value's int. Init gives the value names in
// order of their ints (0, 1, ...) and the value shown, without a change event; a value outside the
// names is refused (the field keeps its value). `text()` is the shown value's name.
class EnumField final : public BaseField<int> {
public:
    void Init(std::vector<std::string> names, int value);
    const std::vector<std::string>& choices() const { return names_; }
    std::string text() const;

protected:
    int Normalize(int value) const override;

private:
    std::vector<std::string> names_;
};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::EnumField, "Engine.UIElements.EnumField")
