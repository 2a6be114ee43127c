#pragma once

#include <exception>

namespace Engine {

// Progress of a scene load or unload that completes in a later frame.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // The failure of a load whose content could not be built, or null.
    std::exception_ptr error() const { return error_; }

    void Complete(std::exception_ptr error = nullptr) {
        done_ = true;
        error_ = error;
    }

private:
    bool done_ = false;
    std::exception_ptr error_;
};

} // namespace Engine
