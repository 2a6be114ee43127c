#pragma once

namespace Kelmora::Common {

// Registers the common package's component, installer and settings-asset types with the asset type
// registry, so that scenes, templates and settings files can name them. Call once before such files
// load (the app at boot, a test that loads them); calling again is harmless.
class CommonTypes {
public:
    CommonTypes() = delete;
    static void Register();
};

} // namespace Kelmora::Common
