/*
 * Holds one process-wide registry of composite and processor factories, the pointer devices and
 * the enabled actions, and drives those actions from pointer events. Factories are looked up by
 * name when a composite or a processor list is created. In an update, each pointer event is first
 * applied to the devices, and the resulting device event then goes to the enabled actions, so they
 * read device state that already includes it. Callbacks may change the enabled list meanwhile, so
 * the update iterates over copies of it.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Exceptions.h"
#include "engine/input/InputAction.h"
#include "engine/input/Vector2Composite.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

struct CompositeType {
    std::vector<std::string> partNames;
    InputSystem::CompositeFactory factory;
};

struct Registry {
    std::map<std::string, CompositeType> composites;
    std::map<std::string, InputSystem::ProcessorFactory> processors;
    PointerDevices devices;
    std::vector<InputAction*> enabled;
};

// Built on first use and never destroyed, so code that runs during static destruction can still
// reach it. The built-in composite is added here, before a lookup can happen.
Registry& Instance() {
    static Registry* registry = [] {
        auto* created = new Registry();
        created->composites["2DVector"] = {Vector2Composite::PartNames(), [] {
                                               return std::make_shared<Vector2Composite>();
                                           }};
        return created;
    }();
    return *registry;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text has no first character to keep, and npos must not reach substr as a start
    // position.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

void InputSystem::RegisterBindingComposite(const std::string& name, std::vector<std::string> partNames,
                                           CompositeFactory factory) {
    if (name.empty() || !factory)
        throw ArgumentException("A binding composite needs a name and a factory.", "name");
    // Assignment replaces an earlier entry of the same name. The name is stored untrimmed, while
    // composite lookups trim theirs.
    Instance().composites[name] = {std::move(partNames), std::move(factory)};
}

void InputSystem::RegisterProcessor(const std::string& name, ProcessorFactory factory) {
    if (name.empty() || !factory)
        throw ArgumentException("A processor needs a name and a factory.", "name");
    Instance().processors[name] = std::move(factory);
}

const std::vector<std::string>* InputSystem::CompositeParts(const std::string& name) {
    auto& composites = Instance().composites;
    // Parameters are cut off before the lookup: "2DVector(mode=1)" finds "2DVector". Without a
    // parenthesis, find gives npos and substr keeps the whole name.
    const auto it = composites.find(Trim(name.substr(0, name.find('('))));
    // Points into the registry, so registering the same name again changes the list the caller
    // sees.
    return it == composites.end() ? nullptr : &it->second.partNames;
}

std::shared_ptr<InputBindingComposite> InputSystem::CreateComposite(const std::string& name) {
    auto& composites = Instance().composites;
    const auto it = composites.find(Trim(name.substr(0, name.find('('))));
    if (it == composites.end())
        throw ArgumentException("No binding composite is registered as '" + name + "'.", "name");
    return it->second.factory();
}

// Splits at commas outside parentheses and keeps what precedes each item's first parenthesis. For
// "A,B(x=1,y=2)" the first item ends at index 1; the second runs from 2 to 12, since its inner
// comma is met at depth 1. The result is "A", "B"; blank items are dropped.
std::vector<std::string> InputSystem::ProcessorNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = start;
        int depth = 0;
        while (end < list.size() && (list[end] != ',' || depth > 0)) {
            depth += list[end] == '(' ? 1 : list[end] == ')' ? -1 : 0;
            ++end;
        }
        const std::string item = list.substr(start, end - start);
        if (std::string name = Trim(item.substr(0, item.find('('))); !name.empty())
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

bool InputSystem::HasProcessor(const std::string& name) {
    return Instance().processors.count(name) != 0;
}

// Creates one processor per name, in list order. An unknown name throws, and the processors
// created so far are released with the local vector.
std::vector<std::shared_ptr<InputProcessor>> InputSystem::CreateProcessors(const std::string& list) {
    std::vector<std::shared_ptr<InputProcessor>> processors;
    for (const std::string& name : ProcessorNames(list)) {
        const auto it = Instance().processors.find(name);
        if (it == Instance().processors.end())
            throw ArgumentException("No processor is registered as '" + name + "'.", "list");
        processors.push_back(it->second());
    }
    return processors;
}

const PointerDevices& InputSystem::devices() {
    return Instance().devices;
}

void InputSystem::Update(double time, const std::vector<PointerEvent>& events) {
    Registry& registry = Instance();
    // Snapshots: a callback may enable or disable actions.
    std::vector<InputAction*> actions = registry.enabled;
    // Compares addresses without dereferencing them, so an action removed by an earlier callback
    // is skipped even if it no longer exists.
    auto stillEnabled = [&registry](InputAction* action) {
        return std::find(registry.enabled.begin(), registry.enabled.end(), action) != registry.enabled.end();
    };
    // Runs before this poll's events are applied, so the check sees the devices as the previous
    // events left them.
    for (InputAction* action : actions)
        if (stillEnabled(action) && action->initialCheckPending())
            action->CheckInitialState(time, registry.devices);
    for (const PointerEvent& pointerEvent : events) {
        const DeviceEvent event = registry.devices.Apply(pointerEvent);
        // An event that changed no control is offered to no action.
        if (event.changed.empty())
            continue;
        // Copied again for each event, so an action added during one event is offered the next.
        actions = registry.enabled;
        for (InputAction* action : actions)
            if (stillEnabled(action))
                action->Process(event, registry.devices);
    }
}

void InputSystem::AddEnabled(InputAction* action) {
    auto& enabled = Instance().enabled;
    // Adding an action twice keeps its first place in the order and avoids processing an event
    // twice.
    if (std::find(enabled.begin(), enabled.end(), action) == enabled.end())
        enabled.push_back(action);
}

void InputSystem::RemoveEnabled(InputAction* action) {
    auto& enabled = Instance().enabled;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), action), enabled.end());
}

void InputSystem::ResetDevices() {
    // Only the devices are replaced; registrations and enabled actions stay.
    Instance().devices = PointerDevices{};
}

} // namespace Engine
