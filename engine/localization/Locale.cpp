/*
 * Builds a locale from a culture code, which it does not check.
 */
#include "engine/localization/Locale.h"

namespace Engine::Localization {

Locale::Locale(std::string code) : code(std::move(code)) {}

} // namespace Engine::Localization
