#pragma once

// Kelmora::UI::WindowsSystem::BaseDataWindow<T>: a window whose open parameters are the record T (a
// WindowData): its parameter step is Initialize(const T&). Data of another type is logged as an error
// and the window shows without its parameter step; no data at all fails the open with
// ArgumentNullException (every opener passes a record).

#include "engine/assets/Fwd.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace Kelmora::UI::WindowsSystem {

namespace Detail {
// The full type name of a record: its registered name, else its C++ name.
std::string DataTypeName(const WindowData& data);
// The window's full type name: its registered name, else `fallback`.
std::string WindowTypeName(const BaseWindow& window);
} // namespace Detail

template <class T>
class BaseDataWindow : public BaseWindow {
    static_assert(std::is_base_of_v<WindowData, T>, "a window's data is a WindowData record");

public:
    void HandleData(std::shared_ptr<const WindowData> data) override {
        if (!data)
            throw Engine::ArgumentNullException(
                "data", Engine::Format("{0} is opened without its data", gameObject().name()));
        if (const auto* typed = dynamic_cast<const T*>(data.get())) {
            Initialize(*typed);
            return;
        }
        Engine::Debug::LogError(Engine::Format("{0} of type {1} is being called ", gameObject().name(),
                                               Detail::WindowTypeName(*this)) +
                                Engine::Format("with unsupported data {0}", Detail::DataTypeName(*data)));
    }

protected:
    BaseDataWindow() = default;
    virtual void Initialize(const T& data) = 0;
    using BaseWindow::Initialize;
};

} // namespace Kelmora::UI::WindowsSystem
