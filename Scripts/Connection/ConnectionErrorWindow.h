#pragma once

#include "packages/ui/Runtime/WindowsSystem/BaseDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/CompletionSource.h"

#include <functional>
#include <memory>
#include <string>

namespace Game::Connection {

// The open parameters of the connection error window (ConnectionErrorWindow::Data): the completion
// source the handler's reload waits on. Copies share the source; two records are equal when they hold
// the same source.
struct ConnectionErrorWindowData : Kelmora::UI::WindowsSystem::WindowData {
    using Source = Engine::CompletionSource<>;

    explicit ConnectionErrorWindowData(std::shared_ptr<Source> completionSource);

    const std::shared_ptr<Source>& CompletionSource() const { return completionSource; }
    // Sets the time scale back to 1, then completes the source; a second call only sets the scale.
    void SetResult() const;

    bool Equals(const Kelmora::UI::WindowsSystem::WindowData& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;
    std::shared_ptr<const Kelmora::UI::WindowsSystem::WindowData> Clone() const override;

private:
    std::shared_ptr<Source> completionSource;
};

// The modal window that stops the game after a lost connection. Opening it stops game time; its reload
// button completes the data's source, on which the error handler reloads the application. It never
// closes itself: the reload replaces every loaded scene.
class ConnectionErrorWindow : public Kelmora::UI::WindowsSystem::BaseDataWindow<ConnectionErrorWindowData> {
public:
    using Data = ConnectionErrorWindowData;

    static void Describe(Engine::TypeDescription<ConnectionErrorWindow>& type);
    // Makes "Reload" callable from the template's button.
    static void RegisterPersistentMethods();

    void Reload();

protected:
    void Initialize(const Data& newData) override;

private:
    std::shared_ptr<const Data> data;
};

} // namespace Game::Connection

ENGINE_TYPE_NAME(Game::Connection::ConnectionErrorWindow, "Game.Connection.ConnectionErrorWindow")
ENGINE_TYPE_NAME(Game::Connection::ConnectionErrorWindow::Data, "Game.Connection.ConnectionErrorWindow.Data")
