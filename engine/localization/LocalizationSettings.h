#pragma once

#include "engine/localization/Locale.h"

#include <optional>

namespace Engine::Localization {

// The localization system's selection. The selected locale's culture code comes from the project
// settings ("locale", "en" unless set there; tests set it in the application facts); an empty code
// means no locale is selected.
class LocalizationSettings {
public:
    LocalizationSettings() = delete;

    static std::optional<Locale> SelectedLocale();
};

} // namespace Engine::Localization
