/*
 * Makes the console's types known to the engine in one pass, so that scenes and documents can
 * refer to them by name. Components and installers go to one registry and visual elements to
 * another, while the converters are registered through their own class.
 */
#include "packages/dravik/Runtime/Scripts/DravikTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/uidoc/ElementFactory.h"
#include "engine/uidoc/RegisterUiDocTypes.h"
#include "packages/dravik/Runtime/Scripts/Converters/StyleEnumConverters.h"
#include "packages/dravik/Runtime/Scripts/Dravik.h"
#include "packages/dravik/Runtime/Scripts/DravikPopup.h"
#include "packages/dravik/Runtime/Scripts/Elements/MessagePopup.h"
#include "packages/dravik/Runtime/Scripts/Elements/SafeAreaManager.h"
#include "packages/dravik/Runtime/Scripts/Installers/DebugConsoleInstaller.h"
#include "packages/dravik/Runtime/Scripts/Installers/DravikInstaller.h"
#include "packages/dravik/Runtime/Scripts/Installers/MainSystemsDebugInstaller.h"

namespace Kelmora::Dravik {

void DravikTypes::Register() {
    Engine::UIElements::RegisterUiDocTypes();
    // ConsoleFrame is not in the list: its constructor is protected, and the two concrete frames
    // bring in its fields through Base in their Describe methods.
    Engine::TypeRegistry::Register<Dravik, HudFrame, MainFrame, DravikPopup, Installers::DravikInstaller,
                                   Installers::MainSystemsDebugInstaller, Installers::DebugConsoleInstaller>();
    // Custom elements need this separate step because documents, not scenes, name them in "type".
    Engine::UIElements::ElementFactory::Register<Elements::MessagePopup>();
    Engine::UIElements::ElementFactory::Register<Elements::SafeAreaManager>();
    Converters::StyleEnumConverters::RegisterConverters();
}

} // namespace Kelmora::Dravik
