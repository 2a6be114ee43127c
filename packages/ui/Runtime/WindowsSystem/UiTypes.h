#pragma once

namespace Kelmora::UI {

// Registers the window system's types that files name (windows' bases, containers, the manager, the
// filter, the addition component, the interceptor, the window path asset) and the methods files may
// call on windows, together with the interface and rendering types. Calling twice is harmless.
class UiTypes {
public:
    static void Register();
};

} // namespace Kelmora::UI
