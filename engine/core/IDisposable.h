#pragma once

namespace Engine {

// Something that holds a resource until told to let it go. Dispose() is safe to call more than once;
// every call after the first does nothing.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
