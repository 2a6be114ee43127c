/*
 * Describes the asset's one field to the engine, binding the name "versionCode" to the private
 * member.
 */
#include "packages/common/Runtime/VersionCode/VersionCodeProvider.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Common::VersionCode {

void VersionCodeProvider::Describe(Engine::TypeDescription<VersionCodeProvider>& type) {
    type.Field("versionCode", &VersionCodeProvider::versionCode);
}

} // namespace Kelmora::Common::VersionCode
