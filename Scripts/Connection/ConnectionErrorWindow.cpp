/*
 * Freezes game time when the window receives its data and, on reload, restores it and completes
 * the shared source on which the error handler waits. The window keeps its own copy of the data,
 * but copies point to one source, so completing it through any of them reaches the same waiter.
 * Equality and hash both rest on that source's identity.
 */
#include "Scripts/Connection/ConnectionErrorWindow.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::Connection {

ConnectionErrorWindowData::ConnectionErrorWindowData(std::shared_ptr<Source> source)
    : completionSource(std::move(source)) {
    // Tests the member, because the parameter was moved from; the other methods dereference the
    // source without a check.
    if (!completionSource)
        throw Engine::ArgumentNullException("completionSource");
}

void ConnectionErrorWindowData::SetResult() const {
    // The scale is restored before completion, so whatever the completion resumes finds game time
    // running.
    Engine::Time::SetTimeScale(1.0f);
    completionSource->TrySetResult();
}

bool ConnectionErrorWindowData::Equals(const Kelmora::UI::WindowsSystem::WindowData& other) const {
    // The base comparison runs first, as the static_cast is valid only for another record of this
    // type.
    return WindowData::Equals(other) &&
           completionSource == static_cast<const ConnectionErrorWindowData&>(other).completionSource;
}

std::size_t ConnectionErrorWindowData::GetHashCode() const {
    return WindowData::GetHashCode() ^ (std::hash<const Source*>{}(completionSource.get()) << 1);
}

std::string ConnectionErrorWindowData::ToString() const {
    return std::string("Data { completionSource = ") + (completionSource->IsCompleted() ? "completed" : "pending") +
           " }";
}

std::shared_ptr<const Kelmora::UI::WindowsSystem::WindowData> ConnectionErrorWindowData::Clone() const {
    return std::make_shared<const ConnectionErrorWindowData>(*this);
}

void ConnectionErrorWindow::Describe(Engine::TypeDescription<ConnectionErrorWindow>& type) {
    type.Base<Kelmora::UI::WindowsSystem::BaseWindow>();
}

void ConnectionErrorWindow::RegisterPersistentMethods() {
    Engine::UI::PersistentMethods::Register<ConnectionErrorWindow>("Reload", &ConnectionErrorWindow::Reload);
}

void ConnectionErrorWindow::Initialize(const Data& newData) {
    data = std::make_shared<const Data>(newData);
    Engine::Time::SetTimeScale(0.0f);
}

void ConnectionErrorWindow::Reload() {
    // A press before Initialize has supplied the data does nothing.
    if (data)
        data->SetResult();
}

} // namespace Game::Connection
