/*
 * Hands NetworkClientSettings to the asset type registry in one static call and keeps no state
 * itself.
 */
#include "packages/network-client/Runtime/RegisterNetworkClientTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/network-client/Runtime/NetworkClientSettings.h"

namespace Kelmora::NetworkClient {

void RegisterNetworkClientTypes() {
    Engine::TypeRegistry::Register<NetworkClientSettings>();
}

} // namespace Kelmora::NetworkClient
