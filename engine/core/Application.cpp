/*
 * Keeps the application's process-wide state in one object that all the static accessors read and
 * write. Configure fills in the data path and facts, the Raise methods record a platform change
 * and then pass it on to scripts, and Reset returns the per-run part to its starting values.
 * Accessors that return references expose that object directly, so a held reference sees later
 * changes.
 */
#include "engine/core/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/ObjectLifecycle.h"

namespace Engine {

namespace {

struct ApplicationState {
    std::filesystem::path persistentDataPath;
    ApplicationFacts facts;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    Event<bool> focusChanged;
    Event<> quitting;
};

ApplicationState& State() {
    // Built on the first call, so code running during static initialisation can already use it;
    // later access takes no lock.
    static ApplicationState state;
    return state;
}

} // namespace

const std::filesystem::path& Application::persistentDataPath() {
    return State().persistentDataPath;
}

const ApplicationFacts& Application::facts() {
    return State().facts;
}

void Application::SetFacts(ApplicationFacts facts) {
    State().facts = std::move(facts);
}

void Application::OpenURL(const std::string& address) {
    if (address.empty()) {
        Debug::LogWarning("Application.OpenURL: an empty address is ignored");
        return;
    }
    State().openedUrls.push_back(address);
}

const std::vector<std::string>& Application::openedUrls() {
    return State().openedUrls;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool Application::isFocused() {
    return State().focused;
}

bool Application::isPaused() {
    return State().paused;
}

void Application::RaiseApplicationPause(bool paused) {
    // Stored before the broadcast, so a script that asks isPaused() in its callback gets the new
    // value. A repeated value is broadcast again.
    State().paused = paused;
    ObjectLifecycle::BroadcastApplicationPause(paused);
}

void Application::RaiseApplicationFocus(bool focused) {
    State().focused = focused;
    ObjectLifecycle::BroadcastApplicationFocus(focused);
    // Scripts hear of the change first, then the subscribers of the event.
    State().focusChanged.Invoke(focused);
}

Event<bool>& Application::focusChanged() {
    return State().focusChanged;
}

void Application::Quit() {
    // Only sets a flag, which stays set until Reset; the quitting event is not raised here.
    State().quitRequested = true;
}

bool Application::quitRequested() {
    return State().quitRequested;
}

Event<>& Application::quitting() {
    return State().quitting;
}

void Application::Configure(std::filesystem::path persistentDataPath, ApplicationFacts facts) {
    auto& state = State();
    state.persistentDataPath = std::move(persistentDataPath);
    state.facts = std::move(facts);
}

void Application::Reset() {
    // The data path and the facts are left as they are, so they carry over into the next run.
    auto& state = State();
    state.targetFrameRate = -1;
    state.openedUrls.clear();
    state.focused = true;
    state.paused = false;
    state.quitRequested = false;
    state.focusChanged.Clear();
    state.quitting.Clear();
}

} // namespace Engine
