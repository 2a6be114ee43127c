/*
 * Hands the message to the base exception and keeps the rejected version and the direction beside
 * it; the two name overrides return views of string literals, which stay valid for the whole run.
 */
#include "packages/data-storage/Runtime/Versioning/DataVersionException.h"

namespace Kelmora::DataStorage::Versioning {

DataVersionException::DataVersionException(DataVersionString dataVersion, bool isDowngrade,
                                           std::string message)
    : ArgumentException(std::move(message)), dataVersion(std::move(dataVersion)), isDowngrade(isDowngrade) {}

std::string_view DataVersionException::TypeName() const noexcept {
    return "DataVersionException";
}

std::string_view DataVersionException::FullTypeName() const noexcept {
    return "Kelmora.DataStorage.Versioning.DataVersionException";
}

} // namespace Kelmora::DataStorage::Versioning
