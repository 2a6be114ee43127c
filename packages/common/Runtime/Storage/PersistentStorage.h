#pragma once

// PersistentStorage<T>: one object of type T per file, "data_<TypeName>.dat" directly in the persistent
// data folder (TypeName: the type's simple name, without namespace or enclosing type), holding the JSON
// text of the object behind a length prefix (LengthPrefixedFile).
//
// A stored type declares its name and its JSON shape, members in the order they go on disk, next to its
// definition; from_json leaves members that the text lacks at their defaults:
//
//   struct SessionData { std::string UserId; std::string AuthToken; };
//   void to_json(nlohmann::ordered_json& json, const SessionData& data);     //
//   {"UserId":...,"AuthToken":...} void from_json(const nlohmann::ordered_json& json, SessionData& data);
//   ENGINE_TYPE_NAME(Kelmora::Backend::Session::SessionData, "Kelmora.Backend.Session.SessionData")
//
//   PersistentStorage<SessionData> storage(Engine::Application::persistentDataPath());
//   storage.SaveData(session);                       // data_SessionData.dat
//   std::optional<SessionData> stored = storage.LoadData();
//
// Saving turns the object into text before the file is touched and replaces the file atomically, so a
// failed save leaves the stored file as it was. OnDataSaved and OnDataCleared are shared by every storage
// object of one type. Synchronous file I/O, main thread only.

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeName.h"
#include "packages/common/Runtime/Storage/IStorageReader.h"
#include "packages/common/Runtime/Storage/LengthPrefixedFile.h"
#include "packages/common/Runtime/Storage/StoredJson.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace Kelmora::Common::Storage {

template <class T>
concept StorableType = Engine::HasTypeName<T> && std::default_initializable<T> &&
    requires(nlohmann::ordered_json& json, const T& value) {
    nlohmann::to_json(json, value);
    {json.template get<T>()};
};

template <class T>
class PersistentStorage : public IStorageReader<T> {
    static_assert(StorableType<T>, "PersistentStorage<T> needs ENGINE_TYPE_NAME for T and "
                                   "to_json/from_json over nlohmann::ordered_json");

public:
    explicit PersistentStorage(const std::filesystem::path& persistentDirectory)
        : file(std::filesystem::absolute(persistentDirectory) / FileName()) {}

    // "data_<TypeName>.dat".
    static std::string FileName();
    const std::filesystem::path& File() const { return file; }

    // Creates the folder when missing and replaces the file with `data`; then raises OnDataSaved. A
    // failure (a JsonException for a value without a JSON form, an IOException for the file) leaves the
    // stored file as it was and raises nothing.
    void SaveData(const T& data);
    // No file: logs "No file <path>" and gives no object. A file holding the JSON null or an empty text
    // (the prefix 00 alone) gives no object.
    // A damaged file is an IOException, text that is not this type's JSON a JsonException; the file is
    // left as it is.
    std::optional<T> LoadData() override;
    // Deletes the file when it exists, then raises OnDataCleared.
    void ClearData();

    static Engine::Event<const T&>& OnDataSaved() {
        static Engine::Event<const T&> event;
        return event;
    }
    static Engine::Event<>& OnDataCleared() {
        static Engine::Event<> event;
        return event;
    }

private:
    std::filesystem::path file;
};

template <class T>
std::string PersistentStorage<T>::FileName() {
    std::string_view name = Engine::TypeName<T>();
    // A nested type's platform name is "Outer+Inner"; its simple name is the part after the '+'.
    if (const std::size_t plus = name.rfind('+'); plus != std::string_view::npos) {
        name.remove_prefix(plus + 1);
    }
    return "data_" + std::string(name) + ".dat";
}

template <class T>
void PersistentStorage<T>::SaveData(const T& data) {
    nlohmann::ordered_json json;
    try {
        nlohmann::to_json(json, data);
    } catch (const nlohmann::ordered_json::exception& error) {
        StoredJson::Fail(error, file);
    }
    LengthPrefixedFile::Write(file, StoredJson::Dump(json, file));
    OnDataSaved().Invoke(data);
}

template <class T>
std::optional<T> PersistentStorage<T>::LoadData() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Engine::Debug::Log("No file " + file.string());
        return std::nullopt;
    }
    const std::string text = LengthPrefixedFile::Read(file);
    // An empty text reads as no object, as the platform's JSON reader reads it.
    if (text.empty()) {
        return std::nullopt;
    }
    const nlohmann::ordered_json json = StoredJson::Parse(text, file);
    if (json.is_null()) {
        return std::nullopt;
    }
    try {
        return json.template get<T>();
    } catch (const nlohmann::ordered_json::exception& failure) {
        StoredJson::Fail(failure, file);
    }
}

template <class T>
void PersistentStorage<T>::ClearData() {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        throw Engine::IOException("Could not delete '" + file.string() + "': " + error.message());
    }
    OnDataCleared().Invoke();
}

} // namespace Kelmora::Common::Storage

template <class T>
struct Engine::TypeNameTrait<Kelmora::Common::Storage::PersistentStorage<T>> {
    static constexpr std::string_view FullName = "Kelmora.Common.Storage.PersistentStorage`1";
};
