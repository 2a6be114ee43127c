#pragma once

#include <string>

namespace Kelmora::DataStorage::Serialization {
class ErrorContext;
class JsonMemberReader;
class JsonMemberWriter;
} // namespace Kelmora::DataStorage::Serialization

namespace Kelmora::DataStorage {

// One named piece of saved data, kept by the chunk store as the file Storage/<ContractKey>.json.
// A chunk type is default-constructible (loading creates one and fills it from the file) and names the
// members it stores; the key itself is not stored:
//
//   class GameStateChunk : public DataChunk {
//   public:
//       std::string ContractKey() const override { return "game-state"; }
//       void WriteJson(Serialization::JsonMemberWriter& w) const override { w.Write("settings", settings); }
//       void ReadJson(Serialization::JsonMemberReader& r) override { r.Read("settings", settings); }
//   };
class DataChunk {
public:
    virtual ~DataChunk() = default;

    // The chunk's key and file name; a "/" in it names a sub-folder.
    virtual std::string ContractKey() const = 0;
    // Fills a freshly created chunk with its defaults; never called when a chunk is loaded from a file.
    virtual void InitializeDefaults() {}
    // Whether an error met while reading or writing one of this chunk's members is to be ignored.
    virtual bool HandleSerializationError(const Serialization::ErrorContext& context) const;

    // The members that carry a JSON name, in the order they appear in the file.
    virtual void WriteJson(Serialization::JsonMemberWriter& writer) const = 0;
    virtual void ReadJson(Serialization::JsonMemberReader& reader) = 0;

protected:
    DataChunk() = default;
    DataChunk(const DataChunk&) = default;
    DataChunk& operator=(const DataChunk&) = default;
};

} // namespace Kelmora::DataStorage
