/*
 * Registers two lambdas with the engine's converter groups, one for each direction between display
 * style and bool.
 */
#include "packages/dravik/Runtime/Scripts/Converters/StyleEnumConverters.h"

#include "engine/uidoc/ConverterGroups.h"

namespace Kelmora::Dravik::Converters {

void StyleEnumConverters::RegisterConverters() {
    using Engine::UIElements::ConverterGroups;
    using Engine::UIElements::DisplayStyle;
    ConverterGroups::RegisterGlobalConverter<DisplayStyle, bool>(
        [](const DisplayStyle& display) { return display == DisplayStyle::Flex; });
    // Undoes the conversion above for both styles it produces: None gives false, and false gives
    // None again.
    ConverterGroups::RegisterGlobalConverter<bool, DisplayStyle>(
        [](const bool& shown) { return shown ? DisplayStyle::Flex : DisplayStyle::None; });
}

} // namespace Kelmora::Dravik::Converters
