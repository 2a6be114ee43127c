#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"

#include <string>

namespace Kelmora::Common::VersionCode {

// Settings asset (create-menu entry "Kelmora/Common/VersionCodeProvider", default asset name
// "VersionCodeProvider") holding the build's version code; "editor" unless the build wrote one into it.
class VersionCodeProvider : public Engine::ScriptableObject, public IVersionCodeProvider {
public:
    static constexpr const char* MenuName = "Kelmora/Common/VersionCodeProvider";
    static constexpr const char* DefaultAssetName = "VersionCodeProvider";

    static void Describe(Engine::TypeDescription<VersionCodeProvider>& type);

    const std::string& VersionCode() const override { return versionCode; }
    // For build tooling; nothing in the running application calls it.
    void SetVersionCode(std::string code) { versionCode = std::move(code); }

private:
    // Serialised, hidden in the inspector.
    std::string versionCode = "editor";
};

} // namespace Kelmora::Common::VersionCode

ENGINE_TYPE_NAME(Kelmora::Common::VersionCode::VersionCodeProvider,
                 "Kelmora.Common.VersionCode.VersionCodeProvider")
