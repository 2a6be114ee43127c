#pragma once

#include "packages/ui/Runtime/WindowsSystem/BaseDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace Game::Launcher::EULA {

// The open parameters of the terms window (EULAWindow::Data): a completion source of its own, made by
// the constructor. Copies share that source (the window keeps a copy, the opener awaits the original);
// two records are equal when they share it.
struct EULAWindowData : Kelmora::UI::WindowsSystem::WindowData {
    using Source = Engine::CompletionSource<bool>;

    EULAWindowData();

    // Ends with true once the player confirmed.
    Engine::Task<bool> CompletionResult() const { return completionSource->Task(); }
    bool IsCompleted() const { return completionSource->IsCompleted(); }
    // Completes the source with true; later calls are ignored.
    void SetResult() const { completionSource->TrySetResult(true); }

    bool Equals(const Kelmora::UI::WindowsSystem::WindowData& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;
    std::shared_ptr<const Kelmora::UI::WindowsSystem::WindowData> Clone() const override;

private:
    std::shared_ptr<Source> completionSource;
};

// The privacy and terms window. Its one action is Confirm: it completes the data's wait before the
// close animation starts, so start-up goes on while the window animates out. There is no decline.
class EULAWindow : public Kelmora::UI::WindowsSystem::BaseDataWindow<EULAWindowData> {
public:
    using Data = EULAWindowData;

    static void Describe(Engine::TypeDescription<EULAWindow>& type);
    // Makes "Confirm" callable from the template's button.
    static void RegisterPersistentMethods();

    void Confirm();

protected:
    void Initialize(const Data& newData) override;

private:
    std::shared_ptr<const Data> data;
};

} // namespace Game::Launcher::EULA

ENGINE_TYPE_NAME(Game::Launcher::EULA::EULAWindow, "Game.Launcher.EULA.EULAWindow")
ENGINE_TYPE_NAME(Game::Launcher::EULA::EULAWindow::Data, "Game.Launcher.EULA.EULAWindow.Data")
