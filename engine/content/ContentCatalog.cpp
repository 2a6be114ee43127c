/*
 * Turns a catalog's JSON document into bundle and entry records, and back. Parsing reads members
 * through a small checker that throws at the first bad value, and it cross-checks names: bundle
 * names must be unique, and dependencies and entries must refer to listed bundles. The catalog's
 * hash is computed over the same JSON form that writing produces.
 */
#include "engine/content/ContentCatalog.h"

#include "engine/content/ContentHash.h"
#include "engine/core/Exceptions.h"

#include <set>

namespace Engine::Content {

namespace {

// Reads members with errors that name the file and the JSON pointer of the bad value.
class Checked {
public:
    explicit Checked(std::string file) : file_(std::move(file)) {}

    // The result refers into `object`, so the document must outlive it. `at` is the pointer of the
    // object itself; the readers below append the member's name when its value has the wrong type.
    const Json& Member(const Json& object, const std::string& name, const std::string& at) const {
        if (!object.is_object())
            Fail("expected an object", at);
        if (!object.contains(name))
            Fail("missing member \"" + name + "\"", at);
        return object[name];
    }
    std::string Text(const Json& object, const std::string& name, const std::string& at) const {
        const Json& value = Member(object, name, at);
        if (!value.is_string())
            Fail("expected a string", at + "/" + name);
        return value.get<std::string>();
    }
    std::int64_t Size(const Json& object, const std::string& name, const std::string& at) const {
        const Json& value = Member(object, name, at);
        // A number written as 1.0 is refused, since it is not stored as an integer. An unsigned
        // value too large for the signed type, such as 9223372036854775808, turns negative in the
        // conversion and is refused too.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0)
            Fail("expected a whole number of bytes", at + "/" + name);
        return value.get<std::int64_t>();
    }
    const Json& Array(const Json& object, const std::string& name, const std::string& at) const {
        const Json& value = Member(object, name, at);
        if (!value.is_array())
            Fail("expected an array", at + "/" + name);
        return value;
    }
    // Being noreturn, this lets the readers above carry on after a failed check without an else
    // branch or a dummy return value.
    [[noreturn]] void Fail(const std::string& message, const std::string& at) const {
        throw JsonException(message, at, file_);
    }

private:
    std::string file_;
};

// A bundle file name must stay below the remote folder: no folders, no "..".
bool IsPlainFileName(const std::string& name) {
    // Both kinds of slash are refused on every platform. Dots inside a longer name are fine:
    // "ui..v2" passes, while ".." alone does not.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

CatalogBundle ParseBundle(const Checked& check, const Json& value, const std::string& at) {
    CatalogBundle bundle;
    bundle.name = check.Text(value, "name", at);
    // BundleCache uses the name as a folder below the cache folder, so a separator here would lead
    // elsewhere.
    if (!IsPlainFileName(bundle.name))
        check.Fail("a bundle name must be a plain file name", at + "/name");
    bundle.file = check.Text(value, "file", at);
    if (!IsPlainFileName(bundle.file))
        check.Fail("a bundle file must be a plain file name", at + "/file");
    bundle.size = check.Size(value, "size", at);
    bundle.hash = check.Text(value, "hash", at);
    // The hash is the file's name inside that bundle folder, which is why it meets the same rule.
    // Its length and digits are not checked.
    if (!IsPlainFileName(bundle.hash))
        check.Fail("a bundle hash must be a plain file name", at + "/hash");
    const Json& dependencies = check.Array(value, "dependencies", at);
    for (std::size_t i = 0; i < dependencies.size(); ++i) {
        if (!dependencies[i].is_string())
            check.Fail("expected a string", at + "/dependencies/" + std::to_string(i));
        // Names are only collected here. Whether they exist can be told once all bundles have been
        // read.
        bundle.dependencies.push_back(dependencies[i].get<std::string>());
    }
    return bundle;
}

// Checks that the five members are strings and nothing more; Parse then verifies the bundle name
// against the catalog's list.
CatalogEntry ParseEntry(const Checked& check, const Json& value, const std::string& at) {
    CatalogEntry entry;
    entry.key = check.Text(value, "key", at);
    entry.guid = check.Text(value, "guid", at);
    entry.type = check.Text(value, "type", at);
    entry.path = check.Text(value, "path", at);
    entry.bundle = check.Text(value, "bundle", at);
    return entry;
}

} // namespace

ContentCatalog ContentCatalog::Parse(const Json& document, const std::string& displayName) {
    const Checked check(displayName);
    ContentCatalog catalog;
    catalog.catalogId = check.Text(document, "catalogId", "");
    if (!IsPlainFileName(catalog.catalogId))
        check.Fail("a catalog id must be a plain file name", "/catalogId");
    // Taken as written: parsing does not compare it with ComputeHash(), so a caller that needs the
    // match has to test it.
    catalog.hash = check.Text(document, "hash", "");
    const Json& bundles = check.Array(document, "bundles", "");
    std::set<std::string> names;
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        const std::string at = "/bundles/" + std::to_string(i);
        catalog.bundles.push_back(ParseBundle(check, bundles[i], at));
        // insert() reports false in `second` for a name already present. Unique names keep
        // FindBundle() and the references by name unambiguous.
        if (!names.insert(catalog.bundles.back().name).second)
            check.Fail("two bundles are named \"" + catalog.bundles.back().name + "\"", at + "/name");
    }
    // This needs its own pass after `names` is complete, so that a bundle may depend on one listed
    // later. If bundle 0 names "shared" and bundle 1 is "shared", the catalog is accepted. Only
    // existence is tested here, not the shape of the dependency graph.
    for (std::size_t i = 0; i < catalog.bundles.size(); ++i)
        for (std::size_t d = 0; d < catalog.bundles[i].dependencies.size(); ++d)
            if (names.count(catalog.bundles[i].dependencies[d]) == 0)
                check.Fail("unknown bundle \"" + catalog.bundles[i].dependencies[d] + "\"",
                           "/bundles/" + std::to_string(i) + "/dependencies/" + std::to_string(d));
    const Json& entries = check.Array(document, "entries", "");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = "/entries/" + std::to_string(i);
        catalog.entries.push_back(ParseEntry(check, entries[i], at));
        if (names.count(catalog.entries.back().bundle) == 0)
            check.Fail("unknown bundle \"" + catalog.entries.back().bundle + "\"", at + "/bundle");
    }
    return catalog;
}

// Writes the same member names that Parse reads, so a change to one needs the same change in the
// other. It also changes what ComputeHash() covers, and with it the hash of existing catalogs.
Json ContentCatalog::ToJson() const {
    Json document = Json::object();
    document["catalogId"] = catalogId;
    document["hash"] = hash;
    document["bundles"] = Json::array();
    for (const CatalogBundle& bundle : bundles)
        document["bundles"].push_back({{"name", bundle.name},
                                       {"file", bundle.file},
                                       {"size", bundle.size},
                                       {"hash", bundle.hash},
                                       {"dependencies", bundle.dependencies}});
    document["entries"] = Json::array();
    for (const CatalogEntry& entry : entries)
        document["entries"].push_back({{"key", entry.key},
                                       {"guid", entry.guid},
                                       {"type", entry.type},
                                       {"path", entry.path},
                                       {"bundle", entry.bundle}});
    return document;
}

std::string ContentCatalog::ComputeHash() const {
    Json document = ToJson();
    // The stored hash is replaced by a fixed value before hashing, as the result would otherwise
    // depend on itself. Two catalogs that differ only in `hash` therefore give the same result,
    // while reordering different bundles or entries changes the hashed text.
    document["hash"] = "";
    return ContentHash::Md5Hex(document.dump());
}

// A linear search; null means that no bundle has this name. The pointer leads into `bundles`, so
// adding to or removing from that list can invalidate it.
const CatalogBundle* ContentCatalog::FindBundle(const std::string& name) const {
    for (const CatalogBundle& bundle : bundles)
        if (bundle.name == name)
            return &bundle;
    return nullptr;
}

} // namespace Engine::Content
