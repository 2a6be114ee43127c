/*
 * Turns parsed JSON into checked values, and turns a bad value into a JsonException that carries
 * the file and the value's position. Callers hold a PathScope while they read a member, and Fail
 * and Warn take the position from the path those scopes keep. References to objects work in two
 * phases: AddLocalObject and ReadReference collect ids and callbacks while the document is read,
 * then ResolveReferences connects them, so a reference may come before its object. Asset
 * references load at once through the database, and the clone table supplies what a copy takes
 * from outside itself.
 */
#include "engine/assets/AssetReader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/CloneTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/ObjectRegistry.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

// JSON Pointer uses '/' as its separator and '~' as its escape sign, so both are replaced in a
// key: "a/b~c" becomes "a~1b~0c" and stays one token.
std::string EscapePointerToken(std::string_view key) {
    std::string token;
    for (char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

} // namespace

AssetReader::AssetReader(std::string file, AssetDatabase* database, std::shared_ptr<const CloneTable> clone)
    : file_(std::move(file)), database_(database), clone_(std::move(clone)) {}

std::string AssetReader::Path() const {
    std::string path;
    for (const std::string& token : path_)
        path += "/" + token;
    return path;
}

// A moved-from scope has a null reader and pops nothing, so each Enter is matched by one pop. The
// pop takes the last token, so scopes must end in the reverse order of their creation.
AssetReader::PathScope::~PathScope() {
    if (reader_ != nullptr)
        reader_->path_.pop_back();
}

AssetReader::PathScope AssetReader::Enter(std::string_view key) {
    path_.push_back(EscapePointerToken(key));
    return PathScope(*this);
}

AssetReader::PathScope AssetReader::Enter(std::size_t index) {
    path_.push_back(std::to_string(index));
    return PathScope(*this);
}

void AssetReader::Fail(const std::string& message) const {
    throw JsonException(message, Path(), file_);
}

void AssetReader::FailType(std::string_view expected, const Json& value) const {
    Fail("expected " + std::string(expected) + ", got " + DescribeJsonType(value));
}

void AssetReader::Warn(const std::string& message) const {
    const std::string path = Path();
    Debug::LogWarning(file_ + ": " + (path.empty() ? "/" : path) + ": " + message);
}

std::string AssetReader::DescribeJsonType(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::binary:
        return "binary data";
    case Json::value_t::discarded:
        break;
    }
    return "an invalid value";
}

bool AssetReader::ReadBool(const Json& value) const {
    if (!value.is_boolean())
        FailType("a boolean", value);
    return value.get<bool>();
}

double AssetReader::ReadNumber(const Json& value) const {
    if (value.is_number())
        return value.get<double>();
    // JSON has no literals for the infinities and NaN, so AssetWriter stores them as these three
    // strings; the spelling must match on both sides.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "Infinity")
            return std::numeric_limits<double>::infinity();
        if (text == "-Infinity")
            return -std::numeric_limits<double>::infinity();
        if (text == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
    }
    FailType("a number", value);
}

std::int64_t AssetReader::ReadInteger(const Json& value, std::int64_t min, std::int64_t max) const {
    // The unsigned test comes first because is_number_integer is also true for unsigned values,
    // and reading one above the int64 range as signed would wrap to a negative number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max))
            Fail("the number " + std::to_string(number) + " is out of range (" + std::to_string(min) +
                 " to " + std::to_string(max) + ")");
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < min || number > max)
            Fail("the number " + std::to_string(number) + " is out of range (" + std::to_string(min) +
                 " to " + std::to_string(max) + ")");
        return number;
    }
    if (value.is_number_float())
        Fail("expected a whole number, got " + value.dump());
    FailType("a whole number", value);
}

std::uint64_t AssetReader::ReadUnsigned(const Json& value, std::uint64_t max) const {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > max)
            Fail("the number " + std::to_string(number) + " is out of range (0 to " + std::to_string(max) +
                 ")");
        return number;
    }
    if (value.is_number_integer())
        Fail("the number " + value.dump() + " is out of range (0 to " + std::to_string(max) + ")");
    if (value.is_number_float())
        Fail("expected a whole number, got " + value.dump());
    FailType("a whole number", value);
}

// The result refers into `value`, so it is valid only while that JSON value lives unchanged.
const std::string& AssetReader::ReadString(const Json& value) const {
    if (!value.is_string())
        FailType("a string", value);
    return value.get_ref<const std::string&>();
}

void AssetReader::ExpectObject(const Json& value) const {
    if (!value.is_object())
        FailType("an object", value);
}

void AssetReader::ExpectArray(const Json& value) const {
    if (!value.is_array())
        FailType("an array", value);
}

// The pointers are not owned: the objects must live until ResolveReferences has run. A repeated id
// fails, and the first object keeps it.
void AssetReader::AddLocalObject(std::int64_t id, Object* object) {
    if (!localObjects_.emplace(id, object).second)
        Fail("the local id " + std::to_string(id) + " is used twice");
}

std::size_t AssetReader::CloneSlot(const Json& value, std::size_t count) const {
    // Without this check count - 1 would wrap to the largest size_t and let any slot through; with
    // 3 entries the valid slots are 0 to 2.
    if (count == 0)
        Fail("the copy has no such slot");
    return static_cast<std::size_t>(ReadUnsigned(value, count - 1));
}

void AssetReader::ReadReference(const Json& value, std::function<void(Object*, AssetReader&)> assign) {
    if (value.is_null())
        return;
    if (value.is_object() && clone_ && value.contains("$external")) {
        const std::size_t slot = CloneSlot(value["$external"], clone_->externals.size());
        // A handle that no longer resolves skips `assign`, so the field keeps the value it had.
        if (Object* target = ObjectRegistry::Resolve(clone_->externals[slot]))
            assign(target, *this);
        return;
    }
    if (!value.is_number_integer())
        FailType("a local id (a whole number) or null", value);
    const std::int64_t id = ReadInteger(value, 0, std::numeric_limits<std::int64_t>::max());
    if (id == 0)
        return;
    if (!localReferencesAllowed_)
        Fail("a settings asset cannot refer to objects in a scene (local id " + std::to_string(id) + ")");
    // The path is copied because the scopes that built it are gone when the reference is resolved,
    // and errors must still name this value.
    pending_.push_back({path_, id, std::move(assign)});
}

void AssetReader::ResolveReferences() {
    // The list is moved out first, so an `assign` that reads another reference appends to a new
    // list and cannot disturb the one being walked.
    auto pending = std::move(pending_);
    pending_.clear();
    const auto saved = path_;
    for (PendingReference& reference : pending) {
        path_ = reference.path;
        auto it = localObjects_.find(reference.id);
        if (it == localObjects_.end())
            Fail("no object or component in this file has the local id " + std::to_string(reference.id));
        reference.assign(it->second, *this);
    }
    path_ = saved;
}

std::shared_ptr<Object> AssetReader::ReadAsset(const Json& value) {
    if (value.is_null())
        return nullptr;
    // A copy shares the asset the table holds instead of loading it again, so this works for
    // assets without a file too.
    if (value.is_object() && clone_ && value.contains("$asset")) {
        const std::size_t slot = CloneSlot(value["$asset"], clone_->assets.size());
        return clone_->assets[slot];
    }
    std::string path;
    std::string guid;
    if (value.is_string()) {
        path = value.get<std::string>();
        if (path.empty())
            return nullptr;
    } else if (value.is_object() && value.contains("guid")) {
        auto scope = Enter("guid");
        guid = ReadString(value["guid"]);
    } else if (value.is_object() && value.contains("path")) {
        auto scope = Enter("path");
        path = ReadString(value["path"]);
    } else {
        FailType("an asset path, {\"guid\": ...} or null", value);
    }
    if (database_ == nullptr)
        Fail("no asset database is open to load the referenced asset");
    // The "guid" and "path" scopes have ended by now, so a failed load is reported at the
    // reference itself, not at its member.
    try {
        return guid.empty() ? database_->Load(path) : database_->LoadByGuid(guid);
    } catch (const FileNotFoundException& missing) {
        // The fault is this file's reference; the referenced file's own errors pass through as they are.
        Fail(missing.Message());
    } catch (const ArgumentException& bad) {
        Fail(bad.Message());
    }
}

} // namespace Engine
