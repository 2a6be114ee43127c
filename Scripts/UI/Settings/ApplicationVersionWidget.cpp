/*
 * Shows the application version and the player's id, and copies that id to the clipboard on
 * request. InjectDependencies resolves the two providers and hands them to Constructor; Start then
 * fills the labels from them and caches the id in userId for CopyId. Injection has to come before
 * Start, which otherwise finds both providers null.
 */
#include "Scripts/UI/Settings/ApplicationVersionWidget.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Optional.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::UI::Settings {

using Kelmora::Backend::User::IUserIdProvider;
using Kelmora::Common::VersionCode::IVersionCodeProvider;

void ApplicationVersionWidget::Describe(Engine::TypeDescription<ApplicationVersionWidget>& type) {
    type.Field("versionLabel", &ApplicationVersionWidget::versionLabel)
        .Field("labelId", &ApplicationVersionWidget::labelId);
}

void ApplicationVersionWidget::RegisterPersistentMethods() {
    Engine::UI::PersistentMethods::Register<ApplicationVersionWidget>("CopyId", &ApplicationVersionWidget::CopyId);
}

void ApplicationVersionWidget::InjectDependencies(Engine::DI::DiContainer& container, Engine::DI::ExtraArguments*) {
    if (injected)
        return;
    // Set before the container is asked, so a call that comes back here while resolving returns at
    // once.
    injected = true;
    // The version code provider is resolved as required, while the user id provider is wrapped in
    // Optional and may be absent.
    Constructor(container.Resolve<std::shared_ptr<IVersionCodeProvider>>(),
                container.Resolve<Engine::DI::Optional<std::shared_ptr<IUserIdProvider>>>());
}

void ApplicationVersionWidget::Constructor(std::shared_ptr<IVersionCodeProvider> versionCodeProvider,
                                           std::shared_ptr<IUserIdProvider> userIds) {
    provider = std::move(versionCodeProvider);
    userIdProvider = std::move(userIds);
}

void ApplicationVersionWidget::Start() {
    if (FormattedText* version = versionLabel.Get()) {
        // Without a provider the code is empty, so version 0.1.0 is shown as "0.1.0()".
        const std::string code = provider ? provider->VersionCode() : std::string();
        version->SetText(Engine::Application::version() + "(" + code + ")");
        version->gameObject().SetActive(true);
    }
    userId = userIdProvider ? userIdProvider->UserId() : std::string();
    if (FormattedText* id = labelId.Get()) {
        // An empty id leaves the label's text as it was and only hides its object.
        if (!userId.empty())
            id->SetText(userId);
        id->gameObject().SetActive(!userId.empty());
    }
}

void ApplicationVersionWidget::CopyId() {
    // Uses the copy made by Start, so an id the provider gains later is not seen here.
    Engine::Clipboard::SetText(userId);
}

} // namespace Game::UI::Settings
