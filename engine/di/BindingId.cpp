#include "engine/di/BindingId.h"

namespace Engine::DI {

std::string BindingId::ToString() const {
    std::string text = "'" + std::string(type.Name()) + "'";
    if (id.HasValue())
        text += " with id " + id.ToString();
    return text;
}

} // namespace Engine::DI
