#pragma once

// Chunk types, a temporary folder and file helpers shared by the data-store tests.

#include "packages/data-storage/Runtime/DataChunk.h"
#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"
#include "packages/data-storage/Runtime/Serialization/ErrorContext.h"
#include "packages/data-storage/Runtime/Serialization/JsonMemberReader.h"
#include "packages/data-storage/Runtime/Serialization/JsonMemberWriter.h"

#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace DataStorageTests {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, removed with everything inside at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelmora-data-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return path; }

private:
    fs::path path;
};

inline void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << bytes;
}

inline std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Every regular file under `root` by its path relative to `root`, with its bytes.
inline std::map<std::string, std::string> FilesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).generic_string()] = ReadFile(entry.path());
        }
    }
    return files;
}

struct Block {
    bool flag = true;
    int count = 0;

    bool operator==(const Block&) const = default;
};

template <class Json>
void to_json(Json& json, const Block& block) {
    json = Json{{"flag", block.flag}, {"count", block.count}};
}

template <class Json>
void from_json(const Json& json, Block& block) {
    if (json.contains("flag")) {
        json.at("flag").get_to(block.flag);
    }
    if (json.contains("count")) {
        json.at("count").get_to(block.count);
    }
}

// A chunk with one member of each kind the store meets: a number, an optional text, a list and an object.
class SampleChunk : public Kelmora::DataStorage::DataChunk {
public:
    std::string ContractKey() const override { return "sample"; }
    void InitializeDefaults() override {
        level = 7;
        defaultsCalls++;
    }
    void WriteJson(Kelmora::DataStorage::Serialization::JsonMemberWriter& writer) const override {
        writer.Write("level", level);
        writer.Write("name", name);
        writer.Write("items", items);
        writer.Write("block", block);
    }
    void ReadJson(Kelmora::DataStorage::Serialization::JsonMemberReader& reader) override {
        reader.Read("level", level);
        reader.Read("name", name);
        reader.Read("items", items);
        reader.Read("block", block);
    }

    int level = 1;
    std::optional<std::string> name;
    std::vector<int> items{9, 9};
    Block block;
    int defaultsCalls = 0;
};

// Accepts every serialisation error, recording what it was asked.
class TolerantChunk : public SampleChunk {
public:
    std::string ContractKey() const override { return "tolerant"; }
    bool HandleSerializationError(
        const Kelmora::DataStorage::Serialization::ErrorContext& context) const override {
        askedFor.push_back(context.Member());
        return true;
    }

    mutable std::vector<std::string> askedFor;
};

// Another type under the key "sample".
class OtherSampleChunk : public Kelmora::DataStorage::DataChunk {
public:
    std::string ContractKey() const override { return "sample"; }
    void WriteJson(Kelmora::DataStorage::Serialization::JsonMemberWriter&) const override {}
    void ReadJson(Kelmora::DataStorage::Serialization::JsonMemberReader&) override {}
};

// A chunk kept in a sub-folder, with a key chosen per object.
class KeyedChunk : public Kelmora::DataStorage::DataChunk {
public:
    KeyedChunk() = default;
    KeyedChunk(std::string key, int value) : key(std::move(key)), value(value) {}

    std::string ContractKey() const override { return key; }
    void WriteJson(Kelmora::DataStorage::Serialization::JsonMemberWriter& writer) const override {
        writer.Write("value", value);
    }
    void ReadJson(Kelmora::DataStorage::Serialization::JsonMemberReader& reader) override {
        reader.Read("value", value);
    }

    std::string key = "keyed";
    int value = 0;
};

// A store over Storage/ in a temporary folder, with the store's own JSON settings.
struct StoreFixture {
    TemporaryFolder folder;
    fs::path storage = folder.Path() / "Storage";
    std::shared_ptr<Kelmora::DataStorage::FileStoragePersistence> persistence =
        std::make_shared<Kelmora::DataStorage::FileStoragePersistence>(storage, "json");
    Kelmora::DataStorage::DataStorage store{persistence,
                                            Kelmora::DataStorage::DataStorage::CreateSerializerSettings()};

    // A second store over the same files, as after an application restart.
    Kelmora::DataStorage::DataStorage Reopened() const {
        return Kelmora::DataStorage::DataStorage(
            std::make_shared<Kelmora::DataStorage::FileStoragePersistence>(storage, "json"),
            Kelmora::DataStorage::DataStorage::CreateSerializerSettings());
    }
};

} // namespace DataStorageTests

ENGINE_TYPE_NAME(DataStorageTests::SampleChunk, "DataStorageTests.SampleChunk")
