/*
 * Builds live GameObjects in a scene from a JSON document with an "objects" list. Parse first
 * turns the whole document into records and checks ids, parents and component types, so a
 * malformed structure fails before any object exists. Build then makes several passes over the
 * records: create the objects, link parents and set transforms, add components and read their
 * fields, resolve references, and finally deactivate. Validate runs the parsing step alone. An
 * entry naming a template is built by a nested Build with its own reader, and its first root
 * stands in for the entry. If a pass throws, the objects created so far are destroyed and the
 * exception goes on.
 */
#include "engine/assets/HierarchyReader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Engine {

namespace {

// A parsed component entry. `index` is its place in the JSON array and serves to rebuild paths for
// messages; an id of 0 means that none was given.
struct ComponentRecord {
    std::size_t index = 0;
    const TypeInfo* type = nullptr;
    std::int64_t id = 0;
    bool enabled = true;
    // Points into the JSON document instead of copying it, so the document has to outlive the
    // record. Null when the entry has no "fields".
    const Json* fields = nullptr;
};

// A parsed object entry; the initialisers are the defaults for members the JSON leaves out. A
// `parent` of 0 marks a root, and a non-empty `templatePath` marks a template entry, for which
// only the id and the parent are read besides it.
struct ObjectRecord {
    std::size_t index = 0;
    std::string name = "GameObject";
    std::int64_t id = 0;
    std::int64_t parent = 0;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    Vector3 position = Vector3::Zero();
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
    std::vector<ComponentRecord> components;
    // {"template": "<path>"}: the object is a clone of that template, built in place.
    std::string templatePath;
};

constexpr std::int64_t MaxId = std::numeric_limits<std::int64_t>::max();

// Starts at 1 because 0 stands for "no id" throughout the records.
std::int64_t ReadId(const Json& value, AssetReader& reader) {
    const std::int64_t id = reader.ReadInteger(value, 1, MaxId);
    return id;
}

// Takes a layer name or a number from 0 to LayerCount - 1.
int ReadLayer(const Json& value, AssetReader& reader) {
    if (value.is_string()) {
        const int layer = LayerMask::NameToLayer(value.get<std::string>());
        if (layer < 0)
            reader.Fail("no layer is named '" + value.get<std::string>() + "'");
        return layer;
    }
    return static_cast<int>(reader.ReadInteger(value, 0, LayerMask::LayerCount - 1));
}

// Reads over the defaults in the record, so a partial object is completed from them: {"scale":
// {"x": 2}} gives a scale of (2, 1, 1).
void ReadTransform(const Json& value, ObjectRecord& record, AssetReader& reader) {
    reader.ExpectObject(value);
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto scope = reader.Enter(it.key());
        if (it.key() == "position")
            FieldCodec<Vector3>::Read(it.value(), record.position, reader);
        else if (it.key() == "rotation")
            FieldCodec<Quaternion>::Read(it.value(), record.rotation, reader);
        else if (it.key() == "scale")
            FieldCodec<Vector3>::Read(it.value(), record.scale, reader);
        else
            reader.Warn("unknown transform member '" + it.key() + "' ignored");
    }
}

ComponentRecord ReadComponent(const Json& value, std::size_t index, AssetReader& reader) {
    ComponentRecord record;
    record.index = index;
    reader.ExpectObject(value);
    // Checked up front because the loop only sees members that are there. Without it the type
    // would stay null and Build would call through it.
    if (!value.contains("type"))
        reader.Fail("a component needs a \"type\"");
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto scope = reader.Enter(it.key());
        if (it.key() == "type") {
            const std::string& name = reader.ReadString(it.value());
            // The three checks below establish what Build relies on: a type that is known, is a
            // component and can be created.
            record.type = TypeRegistry::Find(name);
            if (record.type == nullptr)
                reader.Fail("unknown component type '" + name + "'");
            if (record.type->Kind() != TypeKind::Component)
                reader.Fail("'" + name + "' is not a component type");
            if (!record.type->CanCreate())
                reader.Fail("'" + name + "' is abstract and cannot be added to an object");
        } else if (it.key() == "id") {
            record.id = ReadId(it.value(), reader);
        } else if (it.key() == "enabled") {
            record.enabled = reader.ReadBool(it.value());
        } else if (it.key() == "fields") {
            reader.ExpectObject(it.value());
            // Only the shape is checked here. The values are read in Build, once the component
            // exists, so a wrong field value does not show up in Validate.
            record.fields = &it.value();
        } else {
            reader.Warn("unknown component member '" + it.key() + "' ignored");
        }
    }
    return record;
}

void ReadTemplateEntry(const Json& value, ObjectRecord& record, AssetReader& reader) {
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto scope = reader.Enter(it.key());
        const std::string& key = it.key();
        if (key == "template") {
            record.templatePath = reader.ReadString(it.value());
            // An empty path has to fail, since Build takes an empty `templatePath` to mean an
            // ordinary object.
            if (record.templatePath.empty())
                reader.Fail("a template entry needs the path of an object template");
        } else if (key == "id") {
            record.id = ReadId(it.value(), reader);
        } else if (key == "parent") {
            record.parent = it.value().is_null() ? 0 : reader.ReadInteger(it.value(), 0, MaxId);
        } else {
            // Stricter than ordinary objects, where an unknown member only warns: a name or
            // transform given here would have no effect, because the clone keeps those of its
            // template.
            reader.Fail("a template entry takes only \"template\", \"id\" and \"parent\", not \"" + key + "\"");
        }
    }
}

ObjectRecord ReadObject(const Json& value, std::size_t index, AssetReader& reader) {
    ObjectRecord record;
    record.index = index;
    reader.ExpectObject(value);
    // The mere presence of "template" decides how the whole entry is read.
    if (value.contains("template")) {
        ReadTemplateEntry(value, record, reader);
        return record;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto scope = reader.Enter(it.key());
        const std::string& key = it.key();
        if (key == "name") {
            record.name = reader.ReadString(it.value());
        } else if (key == "id") {
            record.id = ReadId(it.value(), reader);
        } else if (key == "parent") {
            record.parent = it.value().is_null() ? 0 : reader.ReadInteger(it.value(), 0, MaxId);
        } else if (key == "active") {
            record.active = reader.ReadBool(it.value());
        } else if (key == "tag") {
            record.tag = reader.ReadString(it.value());
        } else if (key == "layer") {
            record.layer = ReadLayer(it.value(), reader);
        } else if (key == "transform") {
            ReadTransform(it.value(), record, reader);
        } else if (key == "components") {
            reader.ExpectArray(it.value());
            for (std::size_t i = 0; i < it.value().size(); ++i) {
                auto element = reader.Enter(i);
                record.components.push_back(ReadComponent(it.value()[i], i, reader));
            }
        } else {
            reader.Warn("unknown object member '" + key + "' ignored");
        }
    }
    return record;
}

// The result of Parse. `objects` keeps the order of the document, so a record's index is also its
// position in the JSON list. `objectById` holds ids of objects only, which is why a component's id
// cannot serve as a parent.
struct ParsedDocument {
    std::vector<ObjectRecord> objects;
    std::map<std::int64_t, std::size_t> objectById; // local id -> index in objects
    int roots = 0;
};

// Path helpers for messages about an already parsed record.
struct RecordPath {
    // The order of these two members matters: they are constructed in this order, giving objects,
    // then the index, and are left in reverse.
    AssetReader::PathScope objects;
    AssetReader::PathScope index;
    RecordPath(AssetReader& reader, std::size_t at)
        : objects(reader.Enter("objects")), index(reader.Enter(at)) {}
};

// Works in three steps: read the records and claim their ids, check that the parents exist, then
// check that parent chains end. It creates nothing in the scene.
ParsedDocument Parse(const Json& document, AssetReader& reader) {
    reader.ExpectObject(document);
    if (!document.contains("objects"))
        reader.Fail("expected an object document ({\"objects\": [...]}), found no \"objects\"");
    ParsedDocument parsed;
    {
        auto scope = reader.Enter("objects");
        const Json& objects = document["objects"];
        reader.ExpectArray(objects);
        std::map<std::int64_t, std::string> usedIds; // id -> path of its first use
        // Objects and components share one set of ids, because a reference names its target by id
        // alone. An object with id 1 and a component with id 1 therefore clash, and the message
        // points to the first use. Entries without an id may repeat freely.
        auto claim = [&](std::int64_t id, const std::string& path) {
            if (id == 0)
                return;
            auto [it, added] = usedIds.emplace(id, path);
            if (!added)
                reader.Fail("the local id " + std::to_string(id) + " is already used at " + it->second);
        };
        for (std::size_t i = 0; i < objects.size(); ++i) {
            auto element = reader.Enter(i);
            parsed.objects.push_back(ReadObject(objects[i], i, reader));
            const ObjectRecord& record = parsed.objects.back();
            {
                // Scoped in its own block so that "id" has left the path again before the
                // component paths are formed.
                auto idScope = reader.Enter("id");
                claim(record.id, reader.Path());
            }
            if (record.id != 0)
                parsed.objectById[record.id] = i;
            for (const ComponentRecord& component : record.components) {
                auto components = reader.Enter("components");
                auto at = reader.Enter(component.index);
                auto idScope = reader.Enter("id");
                claim(component.id, reader.Path());
            }
        }
    }
    // A separate pass, since a child may be listed before its parent and the full set of ids is
    // needed.
    for (const ObjectRecord& record : parsed.objects) {
        if (record.parent == 0) {
            ++parsed.roots;
            continue;
        }
        RecordPath path(reader, record.index);
        auto parentScope = reader.Enter("parent");
        if (parsed.objectById.count(record.parent) == 0)
            reader.Fail("the parent " + std::to_string(record.parent) + " of object '" + record.name +
                        "' is the local id of no object in this file");
    }
    // Every parent exists now, so the chains below only follow ids that are there (a look-up with []
    // would add a missing one). A chain longer than the list of objects must loop.
    for (const ObjectRecord& record : parsed.objects) {
        std::int64_t at = record.parent;
        for (std::size_t steps = 0; at != 0; ++steps) {
            // Comparing with the record's own id finds loops through the record itself. The step
            // limit catches a chain that runs into a loop elsewhere: with 1 -> 2, 2 -> 3 and 3 ->
            // 2, the walk from 1 alternates between 2 and 3 and is stopped at step 4, above the 3
            // objects.
            if (steps > parsed.objects.size() || at == record.id) {
                RecordPath path(reader, record.index);
                auto parentScope = reader.Enter("parent");
                reader.Fail("the parent chain of object '" + record.name + "' loops back to it");
            }
            at = parsed.objects[parsed.objectById.at(at)].parent;
        }
    }
    return parsed;
}

// The templates being cloned into documents right now, innermost last: a template that contains itself
// would never end.
std::vector<std::string>& TemplatesInBuild() {
    // One list shared by all calls, so a nested Build sees the templates of the outer ones
    // although each has its own reader.
    static std::vector<std::string> files;
    return files;
}

} // namespace

// Clones the template named by one entry and returns its first root. The scopes come first so that
// a failure to load the asset is reported at the entry's "template" member. The template document
// is expected to have at least one root.
GameObject* HierarchyReader::BuildTemplateEntry(const Json& document, std::size_t index, AssetReader& reader,
                                                Scene scene) {
    auto objects = reader.Enter("objects");
    auto at = reader.Enter(index);
    auto scope = reader.Enter("template");
    const Json& path = document["objects"][index]["template"];
    auto original = std::dynamic_pointer_cast<ObjectTemplate>(reader.ReadAsset(path));
    if (!original)
        reader.Fail("'" + path.get<std::string>() + "' is not an object template");
    std::vector<std::string>& building = TemplatesInBuild();
    // With A holding B and B holding A, the list is [A, B] when A comes up again, and the build
    // stops there.
    if (std::find(building.begin(), building.end(), original->File()) != building.end())
        reader.Fail("the template " + original->File() + " contains itself");
    building.push_back(original->File());
    // Takes the file off the list on every way out, exceptions included. A leftover name would
    // make a later use of the same template look like a template containing itself, whereas two
    // sibling entries of one template are allowed.
    struct Pop {
        std::vector<std::string>& files;
        ~Pop() { files.pop_back(); }
    } pop{building};
    // Held in a local so that the database stays alive while the inner reader uses the plain
    // pointer. A template without a database uses the one of the outer reader.
    std::shared_ptr<AssetDatabase> database = original->Database();
    // A reader of its own keeps the template's local ids apart from those of the enclosing
    // document, so both may use id 1.
    AssetReader inner(original->File(), database ? database.get() : reader.Database());
    return Build(original->Document(), inner, scene).front();
}

// Returns the number of roots. Templates named by entries are not opened.
int HierarchyReader::Validate(const Json& document, AssetReader& reader) {
    return Parse(document, reader).roots;
}

// Returns the document's roots in document order; these, and not the nested objects, are attached
// to `parent` when one is given.
std::vector<GameObject*> HierarchyReader::Build(const Json& document, AssetReader& reader, Scene scene,
                                                Transform* parent) {
    ParsedDocument parsed = Parse(document, reader);
    std::vector<GameObject*> created;
    std::vector<GameObject*> roots;
    try {
        // Creates the objects for the whole list before linking any, as a parent may come later in
        // it. One object is pushed per record, so `created[record.index]` is the object of that
        // record in the passes below.
        for (const ObjectRecord& record : parsed.objects) {
            GameObject* object = nullptr;
            if (!record.templatePath.empty()) {
                object = BuildTemplateEntry(document, record.index, reader, scene);
            } else {
                object = GameObject::Create(record.name, scene);
                object->SetTag(record.tag);
                object->SetLayer(record.layer);
            }
            // Recorded right after creation, so that the clean-up below finds the object if a
            // later step throws. For a template entry the id then leads to the root of the clone.
            created.push_back(object);
            if (record.id != 0)
                reader.AddLocalObject(record.id, object);
        }
        for (const ObjectRecord& record : parsed.objects) {
            GameObject* object = created[record.index];
            if (record.parent != 0) {
                object->transform().SetParent(&created[parsed.objectById.at(record.parent)]->transform(), false);
            } else {
                roots.push_back(object);
                if (parent != nullptr)
                    object->transform().SetParent(parent, false);
            }
            if (!record.templatePath.empty())
                continue; // a clone keeps its template's own transform
            object->transform().SetLocalPosition(record.position);
            object->transform().SetLocalRotation(record.rotation);
            object->transform().SetLocalScale(record.scale);
        }
        // Components come after the hierarchy is linked, so a component is added to an object that
        // already has its parent and transform.
        for (const ObjectRecord& record : parsed.objects) {
            GameObject* object = created[record.index];
            for (const ComponentRecord& component : record.components) {
                Component* added = component.type->AddComponent(*object);
                if (component.id != 0)
                    reader.AddLocalObject(component.id, added);
                // "enabled" has an effect only on Behaviours; for other components it is read and
                // then ignored.
                if (auto* behaviour = dynamic_cast<Behaviour*>(added))
                    behaviour->SetEnabled(component.enabled);
                if (component.fields != nullptr) {
                    RecordPath path(reader, record.index);
                    auto components = reader.Enter("components");
                    auto at = reader.Enter(component.index);
                    auto fields = reader.Enter("fields");
                    // Cast turns the Component pointer into the pointer to the most derived object
                    // that the field readers expect.
                    component.type->ReadFields(component.type->Cast(added), *component.fields, reader);
                }
            }
        }
        // Has to wait until the components of the whole document are registered, because a field
        // may refer to one that is added after it.
        reader.ResolveReferences();
        // Done last, after fields and references are set. A template entry keeps the default
        // `active` of true, so the clone's own state is left alone.
        for (const ObjectRecord& record : parsed.objects)
            if (!record.active)
                created[record.index]->SetActive(false);
    } catch (...) {
        // Children go with their parents; Refs tell which objects are still there.
        std::vector<Ref<GameObject>> built(created.begin(), created.end());
        // Destroying a parent also destroys its children, which may come later in this list; their
        // Refs then test as empty and are skipped, where plain pointers would dangle.
        for (const Ref<GameObject>& object : built)
            if (object)
                Object::DestroyImmediate(object.Get());
        // Objects of a template entry that failed midway are not in `created`; the nested Build
        // has already removed them in its own handler.
        throw;
    }
    return roots;
}

} // namespace Engine
