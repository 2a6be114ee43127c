#pragma once

#include "Scripts/Launcher/EULA/EulaURLs.h"

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Game::Launcher::EULA {

// The terms window's two links: each asks the platform to open one address of its EulaURLs asset
// (field "eulaUrLs"). Opening a link leaves the window and the wait for confirmation as they are.
class EULAPanel : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<EULAPanel>& type);
    // Makes the two links callable from the template's buttons.
    static void RegisterPersistentMethods();

    void OpenPrivacyPolicy();
    void OpenTermsOfUse();

    void SetEulaUrls(std::shared_ptr<EulaURLs> urls) { eulaUrLs = std::move(urls); }

private:
    // Logs the missing asset instead of opening nothing silently.
    const EulaURLs* Urls() const;

    std::shared_ptr<EulaURLs> eulaUrLs;
};

} // namespace Game::Launcher::EULA

ENGINE_TYPE_NAME(Game::Launcher::EULA::EULAPanel, "Game.Launcher.EULA.EULAPanel")
