/*
 * Parses the controls description into an asset and hands out views over its four maps.
 * Construction checks that each map and action the views look up by name exists, so a mismatched
 * description fails at once. Each map has its own callback list, whose entries hold the event
 * subscriptions of one registered instance. The asset owns the maps and actions, so views, map
 * pointers and scheme references last only until Dispose.
 */
#include "packages/inputsystem/Runtime/Scripts/ControlsMap.h"

#include "engine/core/Exceptions.h"

#include <algorithm>

namespace Kelmora::InputSystem {

namespace {

using Engine::InputAction;
using Handlers = std::vector<std::pair<InputAction*, ControlsMap::CallbackList::Handler>>;

// The views dereference FindAction's result unchecked, so the names passed here must cover each
// action a view exposes. The message gives the path, such as 'JoystickButtons/West'.
Engine::InputActionMap* RequireMap(Engine::InputActionAsset& asset, const char* name,
                                   std::initializer_list<const char*> actions) {
    Engine::InputActionMap* map = asset.FindActionMap(name);
    if (map == nullptr)
        throw Engine::InvalidOperationException(std::string("The controls map has no map '") + name + "'.");
    for (const char* action : actions)
        if (map->FindAction(action) == nullptr)
            throw Engine::InvalidOperationException(std::string("The controls map has no action '") + name +
                                                    "/" + action + "'.");
    return map;
}

// Captures the raw instance pointer without owning it, so an instance must be removed before it is
// destroyed.
template <class Instance>
ControlsMap::CallbackList::Handler Call(Instance* instance,
                                        void (Instance::*method)(const ControlsMap::Context&)) {
    return [instance, method](const ControlsMap::Context& context) {
        (instance->*method)(context);
    };
}

} // namespace

bool ControlsMap::CallbackList::Add(const void* instance, const Handlers& handlers) {
    if (instance == nullptr)
        return false;
    // Instances are matched by address within this one list, so a second Add cannot make handlers
    // fire twice.
    for (const Entry& entry : entries)
        if (entry.instance == instance)
            return false;
    Entry entry;
    entry.instance = instance;
    // Each handler is subscribed to three phases, so the four joystick buttons give 4 x 3 = 12
    // subscriptions in one entry. The handler can tell the phases apart only through its context.
    for (const auto& [action, handler] : handlers) {
        entry.subscriptions.push_back(action->started.Subscribe(handler));
        entry.subscriptions.push_back(action->performed.Subscribe(handler));
        entry.subscriptions.push_back(action->canceled.Subscribe(handler));
    }
    entries.push_back(std::move(entry));
    return true;
}

void ControlsMap::CallbackList::Remove(const void* instance) {
    // Erasing the entry destroys its subscriptions, which is what unsubscribes the instance. An
    // unknown or null instance matches nothing.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [instance](const Entry& entry) { return entry.instance == instance; }),
                  entries.end());
}

void ControlsMap::CallbackList::Clear() {
    entries.clear();
}

void ControlsMap::JoystickMovementActions::AddCallbacks(IJoystickMovementActions* instance) const {
    if (instance != nullptr)
        callbacks->Add(instance, {{&Movement(), Call(instance, &IJoystickMovementActions::OnMovement)}});
}

void ControlsMap::JoystickMovementActions::SetCallbacks(IJoystickMovementActions* instance) const {
    // Clearing first also lets an instance that is already registered be added again instead of
    // being rejected as a duplicate.
    callbacks->Clear();
    AddCallbacks(instance);
}

void ControlsMap::JoystickButtonsActions::AddCallbacks(IJoystickButtonsActions* instance) const {
    if (instance != nullptr)
        callbacks->Add(instance, {{&West(), Call(instance, &IJoystickButtonsActions::OnWest)},
                                  {&South(), Call(instance, &IJoystickButtonsActions::OnSouth)},
                                  {&North(), Call(instance, &IJoystickButtonsActions::OnNorth)},
                                  {&East(), Call(instance, &IJoystickButtonsActions::OnEast)}});
}

void ControlsMap::JoystickButtonsActions::SetCallbacks(IJoystickButtonsActions* instance) const {
    callbacks->Clear();
    AddCallbacks(instance);
}

void ControlsMap::PointerActions::AddCallbacks(IPointerActions* instance) const {
    if (instance != nullptr)
        callbacks->Add(instance, {{&Touch(), Call(instance, &IPointerActions::OnTouch)}});
}

void ControlsMap::PointerActions::SetCallbacks(IPointerActions* instance) const {
    callbacks->Clear();
    AddCallbacks(instance);
}

void ControlsMap::ScreenTouchActions::AddCallbacks(IScreenTouchActions* instance) const {
    if (instance != nullptr)
        callbacks->Add(instance, {{&Position(), Call(instance, &IScreenTouchActions::OnPosition)},
                                  {&Delta(), Call(instance, &IScreenTouchActions::OnDelta)}});
}

void ControlsMap::ScreenTouchActions::SetCallbacks(IScreenTouchActions* instance) const {
    callbacks->Clear();
    AddCallbacks(instance);
}

// The second argument is the source label used in parse errors.
ControlsMap::ControlsMap() : ControlsMap(Text, "ControlsMap") {}

ControlsMap::ControlsMap(const std::string& text, const std::string& source)
    : asset_(Engine::InputActionAsset::Parse(text, source)) {
    // The pointers refer to maps owned by asset_. If a check throws, construction fails and no
    // partly built object is left behind.
    m_JoystickMovement = RequireMap(*asset_, "JoystickMovement", {"Movement"});
    m_JoystickButtons = RequireMap(*asset_, "JoystickButtons", {"West", "South", "North", "East"});
    m_Pointer = RequireMap(*asset_, "Pointer", {"Touch"});
    m_ScreenTouch = RequireMap(*asset_, "ScreenTouch", {"Position", "Delta"});
}

ControlsMap::~ControlsMap() {
    Dispose();
}

void ControlsMap::Enable() {
    if (asset_)
        asset_->Enable();
}

void ControlsMap::Disable() {
    if (asset_)
        asset_->Disable();
}

void ControlsMap::Dispose() {
    // Subscriptions go first because they are attached to events of actions that the asset owns. A
    // repeated call finds empty lists and a null asset, so the destructor can run after an
    // explicit Dispose.
    joystickMovementCallbacks.Clear();
    joystickButtonsCallbacks.Clear();
    pointerCallbacks.Clear();
    screenTouchCallbacks.Clear();
    asset_.reset();
}

const Engine::InputControlScheme& ControlsMap::Scheme(int& index, const char* name) {
    // Here -1 means not looked up yet, and from the search it means not found. A found index is
    // kept, so later calls skip the search; a failed one stays -1 and is searched for again on the
    // next call. The asset must still exist, as it is not checked here.
    if (index == -1)
        index = asset_->FindControlSchemeIndex(name);
    if (index == -1)
        throw Engine::InvalidOperationException(std::string("The controls map has no control scheme '") +
                                                name + "'.");
    return asset_->controlSchemes()[static_cast<std::size_t>(index)];
}

const Engine::InputControlScheme& ControlsMap::GamepadScheme() {
    return Scheme(m_GamepadSchemeIndex, "Gamepad");
}

const Engine::InputControlScheme& ControlsMap::TouchscreenScheme() {
    return Scheme(m_TouchscreenSchemeIndex, "Touchscreen");
}

} // namespace Kelmora::InputSystem
