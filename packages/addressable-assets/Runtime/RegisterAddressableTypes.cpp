/*
 * Registers AddressableSettings through the engine's TypeRegistry; another serialised type of the
 * package needs its own Register line here.
 */
#include "packages/addressable-assets/Runtime/RegisterAddressableTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"

namespace Kelmora::AddressableAssets {

void RegisterAddressableTypes() {
    Engine::TypeRegistry::Register<Settings::AddressableSettings>();
}

} // namespace Kelmora::AddressableAssets
