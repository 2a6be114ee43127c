#pragma once

// Engine::InputSystem: the registries of binding composites and processors that input-actions
// descriptions name, the pointer devices, and the update that hands each poll's input events to the
// enabled actions.
//
// Register composites and processors once, before any description that names them is parsed (before
// scenes load); "2DVector" (Vector2Composite) is built in. Registering a name again replaces it for
// descriptions parsed later.
//
// Input::Poll calls Update after the source has written the frame's input: first the initial state
// check of actions enabled since the last poll, then every pointer event of the frame in order, each
// offered to the enabled actions in the order they were enabled. Main thread only.

#include "engine/input/InputBindingComposite.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/PointerDevices.h"
#include "engine/input/PointerEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class InputAction;

class InputSystem {
public:
    InputSystem() = delete;

    using CompositeFactory = std::function<std::shared_ptr<InputBindingComposite>()>;
    using ProcessorFactory = std::function<std::shared_ptr<InputProcessor>()>;

    template <class T>
    static void RegisterBindingComposite(const std::string& name) {
        RegisterBindingComposite(name, T::PartNames(), [] { return std::make_shared<T>(); });
    }
    static void RegisterBindingComposite(const std::string& name, std::vector<std::string> partNames,
                                         CompositeFactory factory);
    template <class T>
    static void RegisterProcessor(const std::string& name) {
        RegisterProcessor(name, [] { return std::make_shared<T>(); });
    }
    static void RegisterProcessor(const std::string& name, ProcessorFactory factory);

    // The part names of a registered composite, or null.
    static const std::vector<std::string>* CompositeParts(const std::string& name);
    // ArgumentException for an unknown name.
    static std::shared_ptr<InputBindingComposite> CreateComposite(const std::string& name);
    // The names of a processor list ("ScreenNormalization", "A,B(factor=2)": parameters are dropped).
    static std::vector<std::string> ProcessorNames(const std::string& list);
    static bool HasProcessor(const std::string& name);
    // ArgumentException for an unknown name.
    static std::vector<std::shared_ptr<InputProcessor>> CreateProcessors(const std::string& list);

    static const PointerDevices& devices();

    // Poll side.
    static void Update(double time, const std::vector<PointerEvent>& events);
    static void AddEnabled(InputAction* action);
    static void RemoveEnabled(InputAction* action);
    // The devices back at rest (the runtime ended).
    static void ResetDevices();
};

} // namespace Engine
