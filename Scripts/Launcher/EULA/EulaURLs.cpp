/*
 * Ties the two stored addresses to the field names the settings asset holds them under.
 */
#include "Scripts/Launcher/EULA/EulaURLs.h"

#include "engine/assets/TypeDescription.h"

namespace Game::Launcher::EULA {

void EulaURLs::Describe(Engine::TypeDescription<EulaURLs>& type) {
    type.Field("privacyPolicy", &EulaURLs::privacyPolicy).Field("termsOfUse", &EulaURLs::termsOfUse);
}

} // namespace Game::Launcher::EULA
