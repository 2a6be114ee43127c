#pragma once

#include "packages/ads/Runtime/Applovin/ApplovinAdsSettings.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

#include <memory>

namespace Game::Launcher {

// The first scene's installer of the start-up run: Bootstrap lives in a child container of the scene's
// (its other dependencies resolve from the scene's container), built with "adsSettings" as a constructor
// argument; the scene's container binds the bootstrap's initializable hook from that child as a
// non-lazy single, so Bootstrap::Initialize runs once when the container starts although nothing asks
// for Bootstrap by name.
class BootstrapInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<BootstrapInstaller>& type);

    // Throws InvalidOperationException when "adsSettings" is not set.
    void InstallBindings() override;

    void SetAdsSettings(std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings> value) {
        adsSettings = std::move(value);
    }

private:
    std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings> adsSettings;
};

} // namespace Game::Launcher

ENGINE_TYPE_NAME(Game::Launcher::BootstrapInstaller, "Game.Launcher.BootstrapInstaller")
