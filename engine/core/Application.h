#pragma once

#include "engine/core/ApplicationFacts.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// The running application: its facts, its persistent data folder, focus and pause, and quitting.
// RaiseApplicationPause/Focus are what a front end (or a test) calls when the platform reports a change;
// they reach every active, enabled script at once, in creation order.
class Application {
public:
    static const std::filesystem::path& persistentDataPath();
    static const ApplicationFacts& facts();
    static void SetFacts(ApplicationFacts facts);

    static const std::string& productName() { return facts().productName; }
    static const std::string& version() { return facts().version; }
    static const std::string& installerName() { return facts().installerName; }
    static const std::string& systemLanguage() { return facts().systemLanguage; }
    static const std::string& platform() { return facts().platform; }
    static const std::string& osVersion() { return facts().osVersion; }
    static const std::string& identifier() { return facts().identifier; }
    static const std::string& engineVersion() { return facts().engineVersion; }
    static bool isEditor() { return facts().isEditor; }

    // Asks the platform to open an address (a browser, a store page). The headless runtime only records
    // the addresses, in order; an empty address is ignored with a warning.
    static void OpenURL(const std::string& address);
    static const std::vector<std::string>& openedUrls();

    // Frames per second the platform aims at; -1 means the platform's default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool isFocused();
    static bool isPaused();
    static void RaiseApplicationPause(bool paused);
    static void RaiseApplicationFocus(bool focused);
    static Event<bool>& focusChanged();

    static void Quit();
    static bool quitRequested();
    static Event<>& quitting();

    // Runtime side.
    static void Configure(std::filesystem::path persistentDataPath, ApplicationFacts facts);
    static void Reset();
};

// Device facts, the platform's SystemInfo.
class SystemInfo {
public:
    static const std::string& deviceUniqueIdentifier() { return Application::facts().deviceUniqueIdentifier; }
    static const std::string& deviceName() { return Application::facts().deviceName; }
    static const std::string& deviceModel() { return Application::facts().deviceModel; }
    static const std::string& graphicsDeviceName() { return Application::facts().graphicsDeviceName; }
};

} // namespace Engine
