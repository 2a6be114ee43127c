// Content catalogs (catalog.json shipped, cached or fetched): parsed or refused with the project's JSON
// error; a parsed catalog names only plain file names, its entries and dependencies only its own
// bundles, and it writes out, hashes and reads back the same.

#include "fuzz/FuzzSupport.h"

#include "engine/assets/JsonFile.h"
#include "engine/content/ContentCatalog.h"

#include <set>

using Engine::Content::ContentCatalog;

namespace {

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

void CheckCatalog(const ContentCatalog& catalog) {
    Fuzz::Expect(IsPlainFileName(catalog.catalogId), "a catalog id leaves the catalog folder");
    std::set<std::string> names;
    for (const auto& bundle : catalog.bundles) {
        Fuzz::Expect(IsPlainFileName(bundle.name) && IsPlainFileName(bundle.file) && IsPlainFileName(bundle.hash),
                     "a bundle's name, file or hash leaves its folder");
        Fuzz::Expect(bundle.size >= 0, "a bundle has a negative size");
        Fuzz::Expect(names.insert(bundle.name).second, "two bundles share a name");
    }
    for (const auto& bundle : catalog.bundles)
        for (const auto& dependency : bundle.dependencies)
            Fuzz::Expect(names.count(dependency) == 1, "a bundle depends on an unknown bundle");
    for (const auto& entry : catalog.entries)
        Fuzz::Expect(names.count(entry.bundle) == 1, "an entry names an unknown bundle");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string text = Fuzz::Text(data, size);
    Fuzz::ExpectCleanRefusal([&] {
        const ContentCatalog catalog = ContentCatalog::Parse(Engine::JsonFile::Parse(text, "catalog.json"), "catalog.json");
        CheckCatalog(catalog);
        const std::string written = catalog.ToJson().dump(2);
        (void)catalog.ComputeHash();
        const ContentCatalog again = ContentCatalog::Parse(Engine::JsonFile::Parse(written, "again.json"), "again.json");
        Fuzz::Expect(again == catalog, "a catalog does not read back as it was written");
    });
    return 0;
}
