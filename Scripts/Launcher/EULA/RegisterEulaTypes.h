#pragma once

namespace Game::Launcher::EULA {

// Registers the terms window, its panel and the EulaURLs asset for template and asset files, and their
// button methods ("Confirm", "OpenPrivacyPolicy", "OpenTermsOfUse").
void RegisterEulaTypes();

} // namespace Game::Launcher::EULA
