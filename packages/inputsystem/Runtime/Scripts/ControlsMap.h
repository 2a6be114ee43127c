#pragma once

// Kelmora::InputSystem::ControlsMap: the game's input-actions description (carried as text, Text),
// parsed, with a view per map. Its four maps and eight actions:
//   JoystickMovement: Movement (pass-through, Vector2: left stick, WASD, arrow keys)
//   JoystickButtons:  West, South, North, East (buttons: gamepad face buttons, keys m, n, v, b)
//   Pointer:          Touch (pass-through, initial state check: the mouse and five touches, each a
//                     "PointerInput" composite)
//   ScreenTouch:      Position, Delta (pass-through, "ScreenNormalization", initial state check)
// and the control schemes "Gamepad" and "Touchscreen". Only Pointer/Touch is read by the system.
//
// Register the "PointerInput" composite and the "ScreenNormalization" processor before constructing
// one (InputSystemTypes::Register).
//
// Map views: AddCallbacks(instance) subscribes the instance's methods to each of its actions' started,
// performed and cancelled callbacks; adding an instance twice, or null, does nothing; RemoveCallbacks
// unsubscribes it; SetCallbacks removes every registered instance, then adds the new one (null: none).

#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelmora::InputSystem {

class ControlsMap {
public:
    using Context = Engine::InputAction::CallbackContext;

    class IJoystickMovementActions {
    public:
        virtual ~IJoystickMovementActions() = default;
        virtual void OnMovement(const Context& context) = 0;
    };
    class IJoystickButtonsActions {
    public:
        virtual ~IJoystickButtonsActions() = default;
        virtual void OnWest(const Context& context) = 0;
        virtual void OnSouth(const Context& context) = 0;
        virtual void OnNorth(const Context& context) = 0;
        virtual void OnEast(const Context& context) = 0;
    };
    class IPointerActions {
    public:
        virtual ~IPointerActions() = default;
        virtual void OnTouch(const Context& context) = 0;
    };
    class IScreenTouchActions {
    public:
        virtual ~IScreenTouchActions() = default;
        virtual void OnPosition(const Context& context) = 0;
        virtual void OnDelta(const Context& context) = 0;
    };

    // The callback instances registered on one map.
    class CallbackList {
    public:
        using Handler = std::function<void(const Context&)>;
        // False (nothing done) when the instance is null or already registered.
        bool Add(const void* instance, const std::vector<std::pair<Engine::InputAction*, Handler>>& handlers);
        void Remove(const void* instance);
        void Clear();
        std::size_t size() const { return entries.size(); }

    private:
        struct Entry {
            const void* instance = nullptr;
            std::vector<Engine::EventSubscription> subscriptions;
        };
        std::vector<Entry> entries;
    };

    // A view over one map and its callback list.
    class MapView {
    public:
        MapView(Engine::InputActionMap& map, CallbackList& callbacks) : map(&map), callbacks(&callbacks) {}
        Engine::InputActionMap& Get() const { return *map; }
        void Enable() const { map->Enable(); }
        void Disable() const { map->Disable(); }
        bool enabled() const { return map->enabled(); }

    protected:
        Engine::InputAction& Action(const char* name) const { return *map->FindAction(name); }
        Engine::InputActionMap* map;
        CallbackList* callbacks;
    };

    class JoystickMovementActions : public MapView {
    public:
        using MapView::MapView;
        Engine::InputAction& Movement() const { return Action("Movement"); }
        void AddCallbacks(IJoystickMovementActions* instance) const;
        void RemoveCallbacks(IJoystickMovementActions* instance) const { callbacks->Remove(instance); }
        void SetCallbacks(IJoystickMovementActions* instance) const;
    };
    class JoystickButtonsActions : public MapView {
    public:
        using MapView::MapView;
        Engine::InputAction& West() const { return Action("West"); }
        Engine::InputAction& South() const { return Action("South"); }
        Engine::InputAction& North() const { return Action("North"); }
        Engine::InputAction& East() const { return Action("East"); }
        void AddCallbacks(IJoystickButtonsActions* instance) const;
        void RemoveCallbacks(IJoystickButtonsActions* instance) const { callbacks->Remove(instance); }
        void SetCallbacks(IJoystickButtonsActions* instance) const;
    };
    class PointerActions : public MapView {
    public:
        using MapView::MapView;
        Engine::InputAction& Touch() const { return Action("Touch"); }
        void AddCallbacks(IPointerActions* instance) const;
        void RemoveCallbacks(IPointerActions* instance) const { callbacks->Remove(instance); }
        void SetCallbacks(IPointerActions* instance) const;
    };
    class ScreenTouchActions : public MapView {
    public:
        using MapView::MapView;
        Engine::InputAction& Position() const { return Action("Position"); }
        Engine::InputAction& Delta() const { return Action("Delta"); }
        void AddCallbacks(IScreenTouchActions* instance) const;
        void RemoveCallbacks(IScreenTouchActions* instance) const { callbacks->Remove(instance); }
        void SetCallbacks(IScreenTouchActions* instance) const;
    };

    static const char* const Text;

    // The game's description.
    ControlsMap();
    // Another description of the same shape. Throws JsonException (the source and JSON path) for a
    // malformed one and InvalidOperationException naming a map or action it lacks.
    ControlsMap(const std::string& text, const std::string& source);
    ControlsMap(const ControlsMap&) = delete;
    ControlsMap& operator=(const ControlsMap&) = delete;
    ~ControlsMap();

    // Null after Dispose.
    Engine::InputActionAsset* asset() const { return asset_.get(); }

    void Enable();
    void Disable();
    // Destroys the parsed description; the map views must not be used afterwards.
    void Dispose();

    const std::optional<Engine::InputBinding>& bindingMask() const { return asset_->bindingMask(); }
    void SetBindingMask(std::optional<Engine::InputBinding> mask) { asset_->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<Engine::InputDeviceKind>>& devices() const { return asset_->devices(); }
    void SetDevices(std::optional<std::vector<Engine::InputDeviceKind>> devices) {
        asset_->SetDevices(std::move(devices));
    }
    const std::vector<Engine::InputControlScheme>& controlSchemes() const { return asset_->controlSchemes(); }
    bool Contains(const Engine::InputAction* action) const { return asset_->Contains(action); }
    std::vector<Engine::InputAction*> actions() const { return asset_->actions(); }
    std::vector<Engine::InputBinding> bindings() const { return asset_->bindings(); }
    Engine::InputAction* FindAction(const std::string& actionNameOrId, bool throwIfNotFound = false) const {
        return asset_->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const Engine::InputBinding& bindingMask, Engine::InputAction*& action) const {
        return asset_->FindBinding(bindingMask, action);
    }

    JoystickMovementActions JoystickMovement() { return {*m_JoystickMovement, joystickMovementCallbacks}; }
    JoystickButtonsActions JoystickButtons() { return {*m_JoystickButtons, joystickButtonsCallbacks}; }
    PointerActions Pointer() { return {*m_Pointer, pointerCallbacks}; }
    ScreenTouchActions ScreenTouch() { return {*m_ScreenTouch, screenTouchCallbacks}; }

    const Engine::InputControlScheme& GamepadScheme();
    const Engine::InputControlScheme& TouchscreenScheme();

private:
    const Engine::InputControlScheme& Scheme(int& index, const char* name);

    std::unique_ptr<Engine::InputActionAsset> asset_;
    Engine::InputActionMap* m_JoystickMovement = nullptr;
    Engine::InputActionMap* m_JoystickButtons = nullptr;
    Engine::InputActionMap* m_Pointer = nullptr;
    Engine::InputActionMap* m_ScreenTouch = nullptr;
    CallbackList joystickMovementCallbacks;
    CallbackList joystickButtonsCallbacks;
    CallbackList pointerCallbacks;
    CallbackList screenTouchCallbacks;
    int m_GamepadSchemeIndex = -1;
    int m_TouchscreenSchemeIndex = -1;
};

} // namespace Kelmora::InputSystem

ENGINE_TYPE_NAME(Kelmora::InputSystem::ControlsMap, "Kelmora.InputSystem.ControlsMap")
