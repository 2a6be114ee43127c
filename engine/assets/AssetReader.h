#pragma once

#include "engine/assets/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class AssetDatabase;
class Object;
struct CloneTable;

// The state of reading one asset file: its name and the JSON path being read (for errors), the
// database that loads referenced assets, and the local references waiting for their objects.
//
// Every failure is a JsonException whose Path() is the JSON pointer of the bad value
// ("/objects/2/components/0/fields/speed") and whose File() is the file; warnings go to the log as
// "file: path: text".
class AssetReader {
public:
    explicit AssetReader(std::string file, AssetDatabase* database = nullptr,
                         std::shared_ptr<const CloneTable> clone = nullptr);

    const std::string& File() const { return file_; }
    AssetDatabase* Database() const { return database_; }

    // The JSON pointer of the value being read ("" at the document root).
    std::string Path() const;

    // Enters a member or an element for as long as the returned scope lives.
    class PathScope {
    public:
        explicit PathScope(AssetReader& reader) : reader_(&reader) {}
        PathScope(PathScope&& other) noexcept : reader_(other.reader_) { other.reader_ = nullptr; }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;
        PathScope& operator=(PathScope&&) = delete;
        ~PathScope();

    private:
        AssetReader* reader_;
    };
    [[nodiscard]] PathScope Enter(std::string_view key);
    [[nodiscard]] PathScope Enter(std::size_t index);

    [[noreturn]] void Fail(const std::string& message) const;
    // "expected <expected>, got <what value is>", e.g. "expected a number, got a string".
    [[noreturn]] void FailType(std::string_view expected, const Json& value) const;
    void Warn(const std::string& message) const;
    // "a number", "a string", "an object", "an array", "a boolean", "null".
    static std::string DescribeJsonType(const Json& value);

    // Checked reads of the value at the current path.
    bool ReadBool(const Json& value) const;
    double ReadNumber(const Json& value) const;
    std::int64_t ReadInteger(const Json& value, std::int64_t min, std::int64_t max) const;
    std::uint64_t ReadUnsigned(const Json& value, std::uint64_t max) const;
    const std::string& ReadString(const Json& value) const;
    void ExpectObject(const Json& value) const;
    void ExpectArray(const Json& value) const;

    // Local ids of the objects and components of the document being read.
    void AddLocalObject(std::int64_t id, Object* object);
    bool HasLocalObject(std::int64_t id) const { return localObjects_.count(id) != 0; }
    // Local references are refused in files that have no objects (settings assets).
    void SetLocalReferencesAllowed(bool allowed) { localReferencesAllowed_ = allowed; }

    // Reads a reference field's value: null or 0 calls nothing; a local id calls `assign` once every
    // object of the document exists (ResolveReferences); inside a clone, a reference to an object
    // outside the copy is assigned at once. `assign` may Fail (at the reference's path).
    void ReadReference(const Json& value, std::function<void(Object* target, AssetReader& reader)> assign);
    // Resolves the pending local references; a local id without an object fails at the reference's path.
    void ResolveReferences();

    // Reads an asset reference: null, a path relative to the assets folder, or {"guid": "..."}.
    std::shared_ptr<Object> ReadAsset(const Json& value);

private:
    struct PendingReference {
        std::vector<std::string> path;
        std::int64_t id;
        std::function<void(Object*, AssetReader&)> assign;
    };

    std::size_t CloneSlot(const Json& value, std::size_t count) const;

    std::string file_;
    AssetDatabase* database_;
    std::shared_ptr<const CloneTable> clone_;
    std::vector<std::string> path_;
    std::unordered_map<std::int64_t, Object*> localObjects_;
    std::vector<PendingReference> pending_;
    bool localReferencesAllowed_ = true;
};

} // namespace Engine
