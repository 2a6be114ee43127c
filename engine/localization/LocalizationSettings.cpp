/*
 * Derives the selected locale from the application's facts, giving no locale when the code there
 * is empty.
 */
#include "engine/localization/LocalizationSettings.h"

#include "engine/core/Application.h"

namespace Engine::Localization {

std::optional<Locale> LocalizationSettings::SelectedLocale() {
    const std::string& code = Application::facts().locale;
    if (code.empty())
        return std::nullopt;
    return Locale(code);
}

} // namespace Engine::Localization
