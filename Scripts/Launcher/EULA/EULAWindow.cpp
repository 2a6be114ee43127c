/*
 * Carries the player's confirmation from the window back to the waiting start-up. Initialize
 * stores a copy of the data, and Confirm completes the source that this copy shares with the
 * opener.
 */
#include "Scripts/Launcher/EULA/EULAWindow.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/PersistentMethods.h"

#include <functional>

namespace Game::Launcher::EULA {

EULAWindowData::EULAWindowData() : completionSource(std::make_shared<Source>()) {}

bool EULAWindowData::Equals(const Kelmora::UI::WindowsSystem::WindowData& other) const {
    // The cast is reached only after the base comparison has succeeded.
    return WindowData::Equals(other) && completionSource == static_cast<const EULAWindowData&>(other).completionSource;
}

std::size_t EULAWindowData::GetHashCode() const {
    // Hashes the source's address, the same identity that Equals compares, so equal records give
    // equal hashes.
    return WindowData::GetHashCode() ^ (std::hash<const Source*>{}(completionSource.get()) << 1);
}

// Only true ever completes the source.
std::string EULAWindowData::ToString() const {
    return std::string("Data { CompletionResult = ") + (IsCompleted() ? "True" : "pending") + " }";
}

// The clone shares the source, so completing either one completes both.
std::shared_ptr<const Kelmora::UI::WindowsSystem::WindowData> EULAWindowData::Clone() const {
    return std::make_shared<const EULAWindowData>(*this);
}

void EULAWindow::Describe(Engine::TypeDescription<EULAWindow>& type) {
    type.Base<Kelmora::UI::WindowsSystem::BaseWindow>();
}

void EULAWindow::RegisterPersistentMethods() {
    Engine::UI::PersistentMethods::Register<EULAWindow>("Confirm", &EULAWindow::Confirm);
}

void EULAWindow::Initialize(const Data& newData) {
    data = std::make_shared<const Data>(newData);
}

void EULAWindow::Confirm() {
    // A window that was never given data still closes, with no wait to complete.
    if (data)
        data->SetResult();
    Close();
}

} // namespace Game::Launcher::EULA
