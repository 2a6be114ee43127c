#pragma once

#include "packages/data-storage/Runtime/DataChunk.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kelmora::DataStorage::Versioning {

// The data version stored with the save: the file Storage/data-version.json holds {"dataVersion": "<text>"},
// or {} when the text is absent.
class DataVersionChunk : public DataChunk {
public:
    static constexpr std::string_view Key = "data-version";

    DataVersionChunk() = default;
    explicit DataVersionChunk(std::string dataVersion) : dataVersion(std::move(dataVersion)) {}

    std::string ContractKey() const override { return std::string(Key); }
    void WriteJson(Serialization::JsonMemberWriter& writer) const override;
    void ReadJson(Serialization::JsonMemberReader& reader) override;

    const std::optional<std::string>& DataVersion() const noexcept { return dataVersion; }
    void SetDataVersion(std::optional<std::string> value) { dataVersion = std::move(value); }

private:
    std::optional<std::string> dataVersion;
};

} // namespace Kelmora::DataStorage::Versioning
