#pragma once

#include <exception>

namespace Engine {

// The exception an exception pointer holds, seen as a T, or null when it holds another kind (or
// nothing). The object lives as long as the pointer (or a copy of it) does.
//
//   if (const auto* remote = Engine::ExceptionAs<ContentRemoteProviderException>(error)) ...
template <class T>
const T* ExceptionAs(const std::exception_ptr& error) {
    if (!error)
        return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const T& typed) {
        return &typed;
    } catch (...) {
        return nullptr;
    }
}

} // namespace Engine
