#pragma once

#include <string>

namespace Engine::Localization {

// A language the game's texts are shown in, known by its culture code ("en", "ru", "pt-BR").
class Locale {
public:
    explicit Locale(std::string code);

    const std::string& Identifier() const { return code; }
    // The text form of the culture the locale formats numbers and dates with: its culture code.
    const std::string& FormattingCulture() const { return code; }

    friend bool operator==(const Locale&, const Locale&) = default;

private:
    std::string code;
};

} // namespace Engine::Localization
