/*
 * Lets a catcher learn which version was refused, and whether it was refused as a downgrade,
 * without parsing the message text.
 */
#pragma once

#include "packages/data-storage/Runtime/Versioning/DataVersionString.h"

#include "engine/core/Exceptions.h"

#include <string>

namespace Kelmora::DataStorage::Versioning {

// A snapshot's data version that cannot be migrated to the configured one.
class DataVersionException : public Engine::ArgumentException {
public:
    DataVersionException(DataVersionString dataVersion, bool isDowngrade, std::string message);

    bool IsDowngrade() const noexcept { return isDowngrade; }
    // The reference points into the exception, so copy the version if it must outlive the catch
    // block.
    const DataVersionString& DataVersion() const noexcept { return dataVersion; }

    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    // Held by value, since the version it was built from may be a local that stack unwinding
    // destroys.
    DataVersionString dataVersion;
    bool isDowngrade;
};

} // namespace Kelmora::DataStorage::Versioning
