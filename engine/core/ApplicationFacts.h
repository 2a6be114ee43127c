#pragma once

#include <string>

namespace Engine {

// Device and application facts that the platform reports. The app fills them from a settings asset, tests
// set them directly.
struct ApplicationFacts {
    std::string deviceUniqueIdentifier = "00000000-0000-0000-0000-000000000000";
    std::string deviceName = "Headless";
    std::string deviceModel = "PC";
    std::string installerName;
    std::string systemLanguage = "English";
    std::string graphicsDeviceName = "Null Device";
    std::string productName = "Arena";
    std::string companyName = "Kelmora";
    std::string version = "0.1.0";
    std::string platform = "LinuxPlayer";
    // The operating system's version as dotted text.
    std::string osVersion = "1.0";
    // The culture code of the locale the localization system selects; empty for none.
    std::string locale = "en";
    // The application's package identifier.
    std::string identifier = "com.kelmora.arena";
    // The engine's own version text.
    std::string engineVersion = "1.0.0";
    // True when running inside the editor rather than as a built player; the headless app is a player.
    bool isEditor = false;
};

} // namespace Engine
