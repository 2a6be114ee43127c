#pragma once

#include <string>

namespace Engine::Sdk {

// What the app-services dependency check finds. Only Available lets the services start.
enum class AppServicesDependencyStatus {
    Available,
    MissingServices,
    OutdatedServices,
    DisabledServices,
    CheckFailed,
};

std::string ToString(AppServicesDependencyStatus status);

} // namespace Engine::Sdk
