#pragma once

namespace Kelmora::Dravik::Panels {

// Registers the console's panel controller classes with PanelControllerTypes.
class DravikPanelTypes {
public:
    static void Register();
};

} // namespace Kelmora::Dravik::Panels
