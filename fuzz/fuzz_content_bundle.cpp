// Content bundles (*.bundle from the bundle cache): parsed or refused with the project's JSON error; a
// parsed bundle holds only paths inside the assets folder, in their normal form, and writes out and
// reads back the same. A backslash is a plain character of a name here, as in the assets folder.

#include "fuzz/FuzzSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/content/ContentBundleFile.h"

using Engine::Content::ContentBundleFile;

namespace {

bool StaysInside(const std::string& path) {
    if (path.empty() || path.front() == '/')
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string text = Fuzz::Text(data, size);
    Fuzz::ExpectCleanRefusal([&] {
        const ContentBundleFile bundle = ContentBundleFile::Parse(text, "fuzzed.bundle");
        for (const auto& [path, document] : bundle.files) {
            Fuzz::Expect(StaysInside(path), "a packed path leaves the assets folder: " + path);
            Fuzz::Expect(Engine::AssetDatabase::Normalize(path) == path, "a packed path is not in normal form");
            Fuzz::Expect(bundle.Find(path) != nullptr, "a packed path is not found");
            Fuzz::Expect(document.is_object(), "a packed document is not an object");
        }
        const ContentBundleFile again = ContentBundleFile::Parse(bundle.ToJson().dump(), "again.bundle");
        Fuzz::Expect(again.bundle == bundle.bundle && again.files == bundle.files,
                     "a bundle does not read back as it was written");
    });
    return 0;
}
