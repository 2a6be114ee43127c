#pragma once

namespace Kelmora::Dravik::Converters {

// The console's global binding converters: display style to bool (true exactly for Flex) and bool to
// display style (true gives Flex, false None). Registered once when the engine starts.
class StyleEnumConverters {
public:
    static void RegisterConverters();
};

} // namespace Kelmora::Dravik::Converters
