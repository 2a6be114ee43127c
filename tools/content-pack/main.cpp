// content-pack: writes the content bundles and catalogs from the pack manifest.
//
//   content-pack [--check] [assets folder]     (default: assets)
//
// Without --check it writes assets/Content/Remote/*.bundle, catalog.json, catalog.hash and the
// shipped assets/Content/catalog.json. With --check it writes nothing and exits 1 when any of them
// differs from what a pack would write.
#include "engine/content/ContentPacker.h"
#include "engine/core/Exceptions.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    bool check = false;
    std::string root = "assets";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: content-pack [--check] [assets folder]\n";
            return 0;
        } else
            root = arg;
    }
    try {
        const auto files = Engine::Content::ContentPacker::Pack(root);
        if (check) {
            const auto stale = Engine::Content::ContentPacker::Stale(root, files);
            for (const auto& path : stale)
                std::cout << "stale: " << path << "\n";
            return stale.empty() ? 0 : 1;
        }
        Engine::Content::ContentPacker::Write(root, files);
        for (const auto& [path, bytes] : files)
            std::cout << path << " (" << bytes.size() << " bytes)\n";
        return 0;
    } catch (const Engine::Exception& error) {
        std::cerr << "content-pack: " << error.Message() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "content-pack: " << error.what() << "\n";
        return 2;
    }
}
