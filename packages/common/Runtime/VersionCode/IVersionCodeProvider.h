/*
 * Lets callers read the version code without depending on the asset type that stores it.
 */
#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::Common::VersionCode {

// The build's version code text.
class IVersionCodeProvider {
public:
    virtual ~IVersionCodeProvider() = default;
    // Returned by reference, so the string must outlive the call.
    virtual const std::string& VersionCode() const = 0;
};

} // namespace Kelmora::Common::VersionCode

ENGINE_TYPE_NAME(Kelmora::Common::VersionCode::IVersionCodeProvider,
                 "Kelmora.Common.VersionCode.IVersionCodeProvider")
