/*
 * Registers the engine's interface types first and then, in a single call, the loading settings,
 * the progress bar, the loading view and the scene installer.
 */
#include "Scripts/Loading/RegisterLoadingTypes.h"

#include "Scripts/Loading/LoadingScreenSettings.h"
#include "Scripts/Loading/UI/LoadingScreenProgressBar.h"
#include "Scripts/Loading/UI/LoadingUI.h"
#include "Scripts/SceneInstaller.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/RegisterUiTypes.h"

namespace Game::Loading {

void RegisterLoadingTypes() {
    Engine::UI::RegisterUiTypes();
    Engine::TypeRegistry::Register<LoadingScreenSettings, UI::LoadingScreenProgressBar, UI::LoadingUI,
                                   SceneInstaller>();
}

} // namespace Game::Loading
