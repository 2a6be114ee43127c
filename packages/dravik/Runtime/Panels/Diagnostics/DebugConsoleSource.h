#pragma once

#include "engine/uidoc/DataSource.h"

namespace Kelmora::Dravik::Panels::Diagnostics {

// The in-game log console's popup switch as a data source: property "IsPopupEnabled" (bool). Bindings
// see a change once the source is marked changed (a write through the source marks it).
class DebugConsoleSource final : public Engine::UIElements::DataSource {
public:
    static bool IsPopupEnabled();
    void SetIsPopupEnabled(bool enabled);

    std::optional<Engine::UIElements::BindingValue> GetProperty(std::string_view path) const override;
    bool SetProperty(std::string_view path, const Engine::UIElements::BindingValue& value) override;
};

} // namespace Kelmora::Dravik::Panels::Diagnostics
