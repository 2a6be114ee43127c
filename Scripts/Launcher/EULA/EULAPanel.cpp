/*
 * Opens the privacy policy or the terms of use on a button press. Both handlers go through Urls,
 * which reports a missing asset and makes them do nothing.
 */
#include "Scripts/Launcher/EULA/EULAPanel.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::Launcher::EULA {

void EULAPanel::Describe(Engine::TypeDescription<EULAPanel>& type) {
    type.Field("eulaUrLs", &EULAPanel::eulaUrLs);
}

void EULAPanel::RegisterPersistentMethods() {
    // Buttons find the methods by these strings, so a renamed string no longer matches a template
    // that uses the old one.
    Engine::UI::PersistentMethods::Register<EULAPanel>("OpenPrivacyPolicy", &EULAPanel::OpenPrivacyPolicy);
    Engine::UI::PersistentMethods::Register<EULAPanel>("OpenTermsOfUse", &EULAPanel::OpenTermsOfUse);
}

void EULAPanel::OpenPrivacyPolicy() {
    if (const EulaURLs* urls = Urls())
        Engine::Application::OpenURL(urls->PrivacyPolicy());
}

void EULAPanel::OpenTermsOfUse() {
    if (const EulaURLs* urls = Urls())
        Engine::Application::OpenURL(urls->TermsOfUse());
}

// May return null, after logging; the pointer stays owned by the panel.
const EulaURLs* EULAPanel::Urls() const {
    if (!eulaUrLs)
        Engine::Debug::LogError("EULAPanel on '" + gameObject().name() + "' has no EulaURLs asset (field \"eulaUrLs\").");
    return eulaUrLs.get();
}

} // namespace Game::Launcher::EULA
