#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Game::Launcher::EULA {

// The two web addresses the terms window links to (settings asset, create menu
// "Game/Settings/EulaURLs", default name "EulaURLs"): fields "privacyPolicy" and "termsOfUse".
class EulaURLs : public Engine::ScriptableObject {
public:
    static void Describe(Engine::TypeDescription<EulaURLs>& type);

    const std::string& PrivacyPolicy() const { return privacyPolicy; }
    const std::string& TermsOfUse() const { return termsOfUse; }
    void SetPrivacyPolicy(std::string address) { privacyPolicy = std::move(address); }
    void SetTermsOfUse(std::string address) { termsOfUse = std::move(address); }

private:
    std::string privacyPolicy;
    std::string termsOfUse;
};

} // namespace Game::Launcher::EULA

ENGINE_TYPE_NAME(Game::Launcher::EULA::EulaURLs, "Game.Launcher.EULA.EulaURLs")
