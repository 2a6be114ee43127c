#pragma once

#include "Scripts/UI/FormattedText.h"

#include "packages/backend/Runtime/User/IUserIdProvider.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace Game::UI::Settings {

// The main-menu settings window's version line and player id. When it starts, "versionLabel" shows the
// application's version followed by the build's version code in parentheses ("0.1.0(editor)"), and
// "labelId" the backend user id, or is hidden while there is none (also when nothing provides user ids).
// The id is read once, at start. "CopyId" (its button) puts it on the clipboard.
class ApplicationVersionWidget : public Engine::MonoBehaviour, public Engine::DI::IInjectable {
public:
    static void Describe(Engine::TypeDescription<ApplicationVersionWidget>& type);
    static void RegisterPersistentMethods();

    // The injected method; the user id provider may be null.
    void Constructor(std::shared_ptr<Kelmora::Common::VersionCode::IVersionCodeProvider> provider,
                     std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider);

    void InjectDependencies(Engine::DI::DiContainer& container, Engine::DI::ExtraArguments* arguments) override;
    bool DependenciesInjected() const override { return injected; }

    void Start() override;
    void CopyId();

    const std::string& UserId() const { return userId; }

private:
    Engine::Ref<FormattedText> versionLabel;
    Engine::Ref<FormattedText> labelId;
    std::shared_ptr<Kelmora::Common::VersionCode::IVersionCodeProvider> provider;
    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider;
    std::string userId;
    bool injected = false;
};

} // namespace Game::UI::Settings

ENGINE_TYPE_NAME(Game::UI::Settings::ApplicationVersionWidget, "Game.UI.Settings.ApplicationVersionWidget")
