/*
 * Turns live object trees into one JSON document in two passes over the same flat list. The first
 * pass registers local ids for objects and components with the AssetWriter; the second writes the
 * entries and looks those ids up again. Collect fixes the order that both passes follow, and
 * WriteScene feeds a scene's roots into the same path.
 */
#include "engine/assets/HierarchyWriter.h"

#include "engine/assets/AssetWriter.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

// Adds an object before descending, so a parent precedes its whole subtree and siblings keep their
// child order: roots A (children B, C) and D give A, B, C, D. No root may lie below another one,
// or its subtree is collected twice.
void Collect(const GameObject& object, std::vector<const GameObject*>& out) {
    out.push_back(&object);
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        Collect(transform.GetChild(i)->gameObject(), out);
}

} // namespace

Json HierarchyWriter::Write(const std::vector<const GameObject*>& roots, AssetWriter& writer) {
    std::vector<const GameObject*> objects;
    for (const GameObject* root : roots)
        Collect(*root, objects);

    // Ids first, so references can point forward.
    std::int64_t nextId = 1;
    // With two components besides the Transform on A and then a child B, A takes id 1, the
    // components 2 and 3, and B takes 4.
    for (const GameObject* object : objects) {
        const std::int64_t objectId = nextId++;
        writer.AddLocalObject(object, objectId);
        // A reference to a Transform is written as its object's id (which reads back as the Transform).
        writer.AddLocalObject(&object->transform(), objectId);
        for (const auto& component : object->components())
            if (component.get() != &object->transform())
                writer.AddLocalObject(component.get(), nextId++);
    }

    Json list = Json::array();
    for (const GameObject* object : objects) {
        Json entry = Json::object();
        entry["id"] = writer.LocalIdOf(object);
        entry["name"] = object->name();
        const Transform& transform = object->transform();
        // An object copied on its own can still have a live parent outside the list. That parent
        // has no local id, so a root never names it.
        const bool isRoot = std::find(roots.begin(), roots.end(), object) != roots.end();
        if (!isRoot && transform.parent() != nullptr)
            entry["parent"] = writer.LocalIdOf(&transform.parent()->gameObject());
        entry["active"] = object->activeSelf();
        entry["tag"] = object->tag();
        entry["layer"] = object->layer();
        // The pose is local even for a root whose live parent is left out, so its world pose can't
        // be recovered from the document.
        entry["transform"] =
            Json{{"position", FieldCodec<Vector3>::Write(transform.localPosition(), writer)},
                 {"rotation", FieldCodec<Quaternion>::Write(transform.localRotation(), writer)},
                 {"scale", FieldCodec<Vector3>::Write(transform.localScale(), writer)}};
        Json components = Json::array();
        for (const auto& component : object->components()) {
            // The Transform is already written as the "transform" member and shares its object's
            // id.
            if (component.get() == &transform)
                continue;
            const TypeInfo* type = TypeRegistry::FindFor(*component);
            if (type == nullptr)
                throw InvalidOperationException("A component of '" + object->name() +
                                                "' has a type without a registered description, so it "
                                                "cannot be saved or copied.");
            Json saved = Json::object();
            saved["type"] = type->FullName();
            saved["id"] = writer.LocalIdOf(component.get());
            // Only a Behaviour has an enabled state; entries of other components leave the member
            // out.
            if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
                saved["enabled"] = behaviour->enabled();
            saved["fields"] = type->WriteFields(type->Cast(component.get()), writer);
            components.push_back(std::move(saved));
        }
        entry["components"] = std::move(components);
        list.push_back(std::move(entry));
    }
    return Json{{"objects", std::move(list)}};
}

Json HierarchyWriter::WriteScene(const Scene& scene, AssetWriter& writer) {
    std::vector<const GameObject*> roots;
    for (GameObject* root : scene.GetRootGameObjects())
        roots.push_back(root);
    return Write(roots, writer);
}

} // namespace Engine
