#pragma once

#include <string>
#include <vector>

namespace Engine {

// A control scheme of an input-actions description: "name", "bindingGroup" and "devices" (each
// {"devicePath", "isOptional", "isOR"}).
struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
        bool operator==(const DeviceRequirement&) const = default;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;

    bool operator==(const InputControlScheme&) const = default;
};

} // namespace Engine
