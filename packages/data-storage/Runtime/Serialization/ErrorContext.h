#pragma once

#include <exception>
#include <string>

namespace Kelmora::DataStorage::Serialization {

// What the serializer was doing when a value could not be read or written: the failure, the JSON path
// of the member and the member's name. An error handler marks it handled to let the serializer go on
// past the offending member.
class ErrorContext {
public:
    ErrorContext(std::exception_ptr error, std::string path, std::string member)
        : error(std::move(error)), path(std::move(path)), member(std::move(member)) {}

    const std::exception_ptr& Error() const noexcept { return error; }
    const std::string& Path() const noexcept { return path; }
    const std::string& Member() const noexcept { return member; }
    bool Handled() const noexcept { return handled; }
    void SetHandled(bool value) noexcept { handled = value; }

private:
    std::exception_ptr error;
    std::string path;
    std::string member;
    bool handled = false;
};

} // namespace Kelmora::DataStorage::Serialization
