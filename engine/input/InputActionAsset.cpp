/*
 * Turns the JSON form of input actions into maps, actions, bindings and control schemes, then
 * finds and switches them. Parse walks the document from the top through the Read helpers, which
 * check a piece while adding it to the asset. The AssetReader holds the current JSON path: an
 * Enter scope adds one step for as long as it lives, so an error names whatever scopes are open
 * when Fail is called. Fail does not return, so code after it relies on the check having passed.
 * Lookups run in the order things were added and the first match wins.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/Exceptions.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>

namespace Engine {

namespace {

// Checks presence alone; the caller checks the type. The key is not entered before Fail, so the
// error points at the object that lacks it.
const Json& Required(const Json& object, const char* key, AssetReader& reader) {
    if (!object.contains(key))
        reader.Fail(std::string("\"") + key + "\" is missing");
    return object[key];
}

// A missing optional member and an explicit "" both give an empty string. `required` demands
// presence, not content, so callers that need a non-empty name test for that themselves.
std::string Text(const Json& object, const char* key, AssetReader& reader, bool required = false) {
    if (!object.contains(key)) {
        if (required)
            Required(object, key, reader);
        // Reached just for optional members, since Required has already failed for a required one.
        return {};
    }
    auto scope = reader.Enter(key);
    return reader.ReadString(object[key]);
}

bool Flag(const Json& object, const char* key, AssetReader& reader) {
    if (!object.contains(key))
        return false;
    auto scope = reader.Enter(key);
    return reader.ReadBool(object[key]);
}

// Opens and closes its own scope for `key`, so callers call it before entering the same key for
// their loop; the other way round, an error here would name the key twice.
const Json& Array(const Json& object, const char* key, AssetReader& reader) {
    // Static because a reference is returned: a missing array reads as an empty one that outlives
    // the call.
    static const Json empty = Json::array();
    if (!object.contains(key))
        return empty;
    auto scope = reader.Enter(key);
    reader.ExpectArray(object[key]);
    return object[key];
}

void CheckProcessors(const Json& object, const std::string& list, AssetReader& reader) {
    if (list.empty())
        return;
    auto scope = reader.Enter("processors");
    (void)object;
    for (const std::string& processor : InputSystem::ProcessorNames(list))
        if (!InputSystem::HasProcessor(processor))
            reader.Fail("no processor is registered as '" + processor + "'");
}

void CheckNoInteractions(const std::string& interactions, AssetReader& reader) {
    if (interactions.empty())
        return;
    auto scope = reader.Enter("interactions");
    reader.Fail("interactions are not supported ('" + interactions + "')");
}

// A missing or empty type means Value. Names are compared exactly, so "button" is refused.
InputActionType ReadType(const Json& object, AssetReader& reader) {
    const std::string type = Text(object, "type", reader);
    if (type.empty() || type == "Value")
        return InputActionType::Value;
    if (type == "Button")
        return InputActionType::Button;
    if (type == "PassThrough")
        return InputActionType::PassThrough;
    auto scope = reader.Enter("type");
    reader.Fail("'" + type + "' is not an action type (Value, Button, PassThrough)");
}

void ReadAction(const Json& value, InputActionMap& map, AssetReader& reader) {
    reader.ExpectObject(value);
    const std::string actionName = Text(value, "name", reader, true);
    // FindAction also compares ids, so a name equal to the id of an earlier action in this map is
    // refused as well.
    if (actionName.empty() || map.FindAction(actionName) != nullptr) {
        auto scope = reader.Enter("name");
        reader.Fail(actionName.empty() ? "an action needs a name"
                                       : "map '" + map.name + "' already has an action '" + actionName + "'");
    }
    // The action joins the map before its other members are read. If one of them fails, the
    // exception unwinds through Parse, which destroys the whole asset, so no half-read action
    // reaches a caller.
    InputAction& action = map.AddAction(actionName);
    action.id = Text(value, "id", reader);
    action.type = ReadType(value, reader);
    action.expectedControlType = Text(value, "expectedControlType", reader);
    action.processors = Text(value, "processors", reader);
    action.interactions = Text(value, "interactions", reader);
    action.initialStateCheck = Flag(value, "initialStateCheck", reader);
    CheckProcessors(value, action.processors, reader);
    CheckNoInteractions(action.interactions, reader);
}

// `compositeParts` holds the part names of the composite that the binding would belong to, or null
// when no composite is open.
void CheckPath(const InputBinding& binding, const std::vector<std::string>* compositeParts,
               AssetReader& reader) {
    // A composite's path is a registered name, not a control path, so it must return before the
    // path is resolved below.
    if (binding.isComposite) {
        if (InputSystem::CompositeParts(binding.path) == nullptr) {
            auto scope = reader.Enter("path");
            reader.Fail("no binding composite is registered as '" + binding.path + "'");
        }
        return;
    }
    if (binding.isPartOfComposite) {
        if (compositeParts == nullptr)
            reader.Fail("a part of a composite must follow a composite binding");
        if (std::find(compositeParts->begin(), compositeParts->end(), binding.name) ==
            compositeParts->end()) {
            auto scope = reader.Enter("name");
            reader.Fail("'" + binding.name + "' is not a part of the composite before it");
        }
    }
    auto scope = reader.Enter("path");
    // The resolved result is dropped; the call is made to learn whether the path parses. The
    // ArgumentException is turned into a reader error so that it carries the source and JSON path.
    try {
        (void)InputControlPath::Resolve(binding.path);
    } catch (const ArgumentException& bad) {
        reader.Fail(bad.Message());
    }
}

// `compositeParts` is a reference to ReadMap's pointer, which carries the open composite from one
// binding to the next. With composite, part, plain, part, the plain binding resets it to null and
// the last part fails.
void ReadBinding(const Json& value, InputActionMap& map, const std::vector<std::string>*& compositeParts,
                 AssetReader& reader) {
    reader.ExpectObject(value);
    InputBinding binding;
    binding.name = Text(value, "name", reader);
    binding.id = Text(value, "id", reader);
    binding.path = Text(value, "path", reader, true);
    binding.interactions = Text(value, "interactions", reader);
    binding.processors = Text(value, "processors", reader);
    binding.groups = Text(value, "groups", reader);
    binding.action = Text(value, "action", reader);
    binding.isComposite = Flag(value, "isComposite", reader);
    binding.isPartOfComposite = Flag(value, "isPartOfComposite", reader);
    if (binding.isComposite && binding.isPartOfComposite)
        reader.Fail("a binding cannot be a composite and a part of one");
    CheckProcessors(value, binding.processors, reader);
    CheckNoInteractions(binding.interactions, reader);
    // Must run before `compositeParts` is updated, because a part is checked against the composite
    // that came before it.
    CheckPath(binding, compositeParts, reader);
    if (binding.isComposite)
        compositeParts = InputSystem::CompositeParts(binding.path);
    else if (!binding.isPartOfComposite)
        compositeParts = nullptr;
    // A part is let through without a known action, as it acts for its composite; FindBinding
    // looks up the composite's action for it.
    if (!binding.isPartOfComposite && map.FindAction(binding.action) == nullptr) {
        auto scope = reader.Enter("action");
        reader.Fail("map '" + map.name + "' has no action '" + binding.action + "'");
    }
    map.AddBinding(std::move(binding));
}

// Actions are read before bindings whatever their order in the file, because ReadBinding looks up
// the action that a binding names. The inner block closes the "actions" scope before "bindings" is
// entered.
void ReadMap(const Json& value, InputActionAsset& asset, AssetReader& reader) {
    reader.ExpectObject(value);
    const std::string mapName = Text(value, "name", reader, true);
    if (mapName.empty() || asset.FindActionMap(mapName) != nullptr) {
        auto scope = reader.Enter("name");
        reader.Fail(mapName.empty() ? "a map needs a name" : "there is already a map '" + mapName + "'");
    }
    InputActionMap& map = asset.AddActionMap(mapName);
    map.id = Text(value, "id", reader);
    {
        const Json& actions = Array(value, "actions", reader);
        auto scope = reader.Enter("actions");
        for (std::size_t i = 0; i < actions.size(); ++i) {
            auto item = reader.Enter(i);
            ReadAction(actions[i], map, reader);
        }
    }
    const Json& bindings = Array(value, "bindings", reader);
    auto scope = reader.Enter("bindings");
    // Starts at null for each map, so a composite cannot take parts from the next map.
    const std::vector<std::string>* compositeParts = nullptr;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        auto item = reader.Enter(i);
        ReadBinding(bindings[i], map, compositeParts, reader);
    }
}

InputControlScheme ReadScheme(const Json& value, AssetReader& reader) {
    reader.ExpectObject(value);
    InputControlScheme scheme;
    scheme.name = Text(value, "name", reader, true);
    scheme.bindingGroup = Text(value, "bindingGroup", reader);
    const Json& devices = Array(value, "devices", reader);
    auto scope = reader.Enter("devices");
    for (std::size_t i = 0; i < devices.size(); ++i) {
        auto item = reader.Enter(i);
        reader.ExpectObject(devices[i]);
        InputControlScheme::DeviceRequirement device;
        device.devicePath = Text(devices[i], "devicePath", reader, true);
        device.isOptional = Flag(devices[i], "isOptional", reader);
        device.isOR = Flag(devices[i], "isOR", reader);
        try {
            (void)InputControlPath::DeviceOf(device.devicePath);
        } catch (const ArgumentException& bad) {
            // Entered only on failure, to extend the path from the device entry to its
            // "devicePath".
            auto member = reader.Enter("devicePath");
            reader.Fail(bad.Message());
        }
        scheme.devices.push_back(std::move(device));
    }
    return scheme;
}

} // namespace

// Disables while the maps and their actions still exist; the members are destroyed after this
// body.
InputActionAsset::~InputActionAsset() {
    Disable();
}

// The helpers hand out references into `document`, which therefore has to live until the end.
// "maps" must be present but may be empty, while "controlSchemes" may be left out.
std::unique_ptr<InputActionAsset> InputActionAsset::Parse(const std::string& text,
                                                          const std::string& source) {
    const Json document = JsonFile::Parse(text, source);
    AssetReader reader(source);
    reader.ExpectObject(document);
    auto asset = std::make_unique<InputActionAsset>();
    asset->name = Text(document, "name", reader);
    const Json& maps = Required(document, "maps", reader);
    {
        auto scope = reader.Enter("maps");
        reader.ExpectArray(maps);
        for (std::size_t i = 0; i < maps.size(); ++i) {
            auto item = reader.Enter(i);
            ReadMap(maps[i], *asset, reader);
        }
    }
    const Json& schemes = Array(document, "controlSchemes", reader);
    auto scope = reader.Enter("controlSchemes");
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        auto item = reader.Enter(i);
        asset->AddControlScheme(ReadScheme(schemes[i], reader));
    }
    return asset;
}

// Maps are held by pointer, so the returned reference stays good when `maps_` grows. Names are not
// checked for duplicates here; ReadMap does that beforehand.
InputActionMap& InputActionAsset::AddActionMap(std::string mapName) {
    auto map = std::make_unique<InputActionMap>();
    map->name = std::move(mapName);
    map->SetAsset(this);
    maps_.push_back(std::move(map));
    return *maps_.back();
}

// Ids are compared as written, braces included, unlike in InputActionMap::FindAction. A map
// without an id is never matched by id.
InputActionMap* InputActionAsset::FindActionMap(const std::string& nameOrId) const {
    for (const auto& map : maps_)
        if (map->name == nameOrId || (!map->id.empty() && map->id == nameOrId))
            return map.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& actionNameOrId, bool throwIfNotFound) const {
    InputAction* found = nullptr;
    // Splits at the first slash: "Pointer/Touch" looks for "Touch" in map "Pointer", and "A/B/C"
    // for "B/C" in map "A". Without a slash, the maps are tried in turn.
    if (const auto slash = actionNameOrId.find('/'); slash != std::string::npos) {
        if (InputActionMap* map = FindActionMap(actionNameOrId.substr(0, slash)))
            found = map->FindAction(actionNameOrId.substr(slash + 1));
    } else {
        for (const auto& map : maps_)
            if ((found = map->FindAction(actionNameOrId)) != nullptr)
                break;
    }
    if (found == nullptr && throwIfNotFound)
        throw ArgumentException("No action '" + actionNameOrId + "' in input actions '" + name + "'.",
                                "actionNameOrId");
    return found;
}

// Follows the back pointers instead of searching, so `action` must be null or point to a live
// action.
bool InputActionAsset::Contains(const InputAction* action) const {
    return action != nullptr && action->actionMap() != nullptr && action->actionMap()->asset() == this;
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> all;
    for (const auto& map : maps_)
        for (const auto& action : map->actions())
            all.push_back(action.get());
    return all;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> all;
    for (const auto& map : maps_)
        all.insert(all.end(), map->bindings().begin(), map->bindings().end());
    return all;
}

// `index` runs on across maps and counts composites and parts too, to agree with bindings(): after
// a first map of three bindings, the second binding of the next map is 4.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    int index = 0;
    action = nullptr;
    for (const auto& map : maps_) {
        const InputBinding* composite = nullptr;
        for (const InputBinding& binding : map->bindings()) {
            if (!binding.isPartOfComposite)
                composite = binding.isComposite ? &binding : nullptr;
            if (mask.Matches(binding)) {
                // The mask is tested against the part's own action text, but the action returned
                // for a part is that of the composite it follows.
                const std::string& owner =
                    binding.isPartOfComposite && composite ? composite->action : binding.action;
                action = map->FindAction(owner);
                return index;
            }
            ++index;
        }
    }
    return -1;
}

int InputActionAsset::FindControlSchemeIndex(const std::string& schemeName) const {
    for (std::size_t i = 0; i < schemes_.size(); ++i)
        if (schemes_[i].name == schemeName)
            return static_cast<int>(i);
    return -1;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_)
        map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_)
        map->Disable();
}

// True as soon as one map is enabled, and false without maps. It reads the maps' flags, not those
// of single actions.
bool InputActionAsset::enabled() const {
    return std::any_of(maps_.begin(), maps_.end(), [](const auto& map) { return map->enabled(); });
}

} // namespace Engine
