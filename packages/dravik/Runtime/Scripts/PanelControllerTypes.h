#pragma once

// Kelmora::Dravik::PanelControllerTypes: panel controller classes by full name, so that panel lists in
// data can name them. A class registers once, before its console starts:
//
//   PanelControllerTypes::Register<StoragePanelController>();
//
// Create builds the class through the container, the view going to its constructor as an extra argument
// (its other parameters come from the container). A class that does not implement IPanelController can
// be registered, but creating it fails with InvalidCastException, as a cast of the created object would.
// Process-wide; main thread only.

#include "engine/core/Exceptions.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/uidoc/VisualElement.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kelmora::Dravik {

class PanelControllerTypes {
public:
    using View = std::shared_ptr<Engine::UIElements::VisualElement>;
    using Factory = std::function<std::shared_ptr<IPanelController>(Engine::DI::DiContainer&, View)>;

    template <class T>
    static void Register() {
        const std::string name(Engine::FullTypeName<T>());
        Register(name, [name](Engine::DI::DiContainer& container, View view) -> std::shared_ptr<IPanelController> {
            std::shared_ptr<T> controller = container.Instantiate<T>(std::move(view));
            if constexpr (std::is_base_of_v<IPanelController, T>) {
                return controller;
            } else {
                throw Engine::InvalidCastException("Unable to cast object of type '" + name +
                                                   "' to type 'Kelmora.Dravik.IPanelController'.");
            }
        });
    }
    static void Register(std::string typeName, Factory factory);

    static bool IsRegistered(std::string_view typeName);
    // ArgumentException for a name no class registered.
    static std::shared_ptr<IPanelController> Create(std::string_view typeName, Engine::DI::DiContainer& container,
                                                    View view);
};

} // namespace Kelmora::Dravik
