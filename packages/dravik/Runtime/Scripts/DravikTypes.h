#pragma once

namespace Kelmora::Dravik {

// Registers the console's components and installers with the type registry, its custom elements with
// the element factory, and its global binding converters. Call once before scenes load.
class DravikTypes {
public:
    static void Register();
};

} // namespace Kelmora::Dravik
