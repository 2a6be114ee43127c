/*
 * Clones by way of the JSON form: a template supplies its stored document, while a live object is
 * first written to one. Both paths end in Build, which creates the objects inside an
 * AwakeningScope, then names and places the root, runs the callback and releases the scope. The
 * public overloads choose the path and the placement.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/CloneTable.h"
#include "engine/assets/HierarchyReader.h"
#include "engine/assets/HierarchyWriter.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/AwakeningScope.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {

// World pose for the clone's root. Where it is optional, an empty one leaves the pose read from
// the document.
struct Placement {
    Vector3 position;
    Quaternion rotation;
};

// A given parent decides the scene, even if that scene is not the active one; an active scene is
// needed only without a parent.
Scene TargetScene(Transform* parent) {
    if (parent != nullptr)
        return parent->gameObject().scene();
    Scene active = SceneManager::GetActiveScene();
    if (!active.IsValid())
        throw InvalidOperationException("No scene is loaded to instantiate into.");
    return active;
}

GameObject* Build(const Json& document, AssetReader& reader, Transform* parent,
                  const std::optional<Placement>& placement, const BeforeAwake& beforeAwake) {
    AwakeningScope building;
    const Scene scene = TargetScene(parent);
    std::vector<GameObject*> roots = HierarchyReader::Build(document, reader, scene, parent);
    // The reader cleans up only after its own failures. Here it has succeeded, so the roots of a
    // document with several must be destroyed before throwing.
    if (roots.size() != 1) {
        for (GameObject* root : roots)
            Object::DestroyImmediate(root);
        throw InvalidOperationException("A copy must have exactly one root object.");
    }
    GameObject* root = roots.front();
    // The callback or an Awake may destroy the clone, which would leave `root` dangling. The Ref
    // can be tested afterwards, so the cleanup and the return value go through it.
    Ref<GameObject> clone(root);
    try {
        root->SetName(root->name() + "(Clone)");
        // Runs after the root has been parented, so the world pose holds whatever the parent's own
        // transform is. The scale stays as the document gave it.
        if (placement)
            root->transform().SetPositionAndRotation(placement->position, placement->rotation);
        if (beforeAwake)
            beforeAwake(*root);
    } catch (...) {
        if (clone)
            Object::DestroyImmediate(clone.Get());
        throw;
    }
    // Awake may run here, so the result is read from the Ref only after this call.
    building.Release();
    return clone.Get();
}

GameObject* FromTemplate(const ObjectTemplate& original, Transform* parent,
                         const std::optional<Placement>& placement, const BeforeAwake& beforeAwake) {
    // The template's own database comes first and the main one is the fallback. The local
    // shared_ptr keeps it alive while the reader works with a raw pointer.
    std::shared_ptr<AssetDatabase> database = original.Database();
    if (!database)
        database = AssetDatabase::Main();
    AssetReader reader(original.File(), database.get());
    return Build(original.Document(), reader, parent, placement, beforeAwake);
}

GameObject* FromLive(const GameObject& original, Transform* parent, const std::optional<Placement>& placement,
                     const BeforeAwake& beforeAwake) {
    const std::shared_ptr<AssetDatabase>& database = AssetDatabase::Main();
    // A copy without a parent stands where the original stands in the world; under a parent it keeps
    // the original's local pose.
    std::optional<Placement> pose = placement;
    // The document holds only the local pose. An original at local x 2 under an unrotated,
    // unscaled parent at x 10 would land at x 2 as a root; this places it at x 12.
    if (!pose && parent == nullptr)
        pose = Placement{original.transform().position(), original.transform().rotation()};
    AssetWriter writer(WriteMode::Clone, database.get());
    const Json document = HierarchyWriter::Write({&original}, writer);
    // The document alone does not carry everything a live copy needs, so the writer's clone data
    // goes along, taken after Write has run.
    AssetReader reader("copy of '" + original.name() + "'", database.get(), writer.Clone());
    return Build(document, reader, parent, pose, beforeAwake);
}

} // namespace

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent, const BeforeAwake& beforeAwake) {
    return FromTemplate(original, parent, std::nullopt, beforeAwake);
}

GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent, const BeforeAwake& beforeAwake) {
    return FromTemplate(original, parent, Placement{position, rotation}, beforeAwake);
}

GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& original, Transform* parent,
                        const BeforeAwake& beforeAwake) {
    if (!original)
        throw ArgumentNullException("original");
    return Instantiate(*original, parent, beforeAwake);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, const BeforeAwake& beforeAwake) {
    return FromLive(original, parent, std::nullopt, beforeAwake);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent, const BeforeAwake& beforeAwake) {
    return FromLive(original, parent, Placement{position, rotation}, beforeAwake);
}

// Finds the counterpart by its index: for components [Transform, A, B], B is 2 and the result is
// the clone's entry 2. This relies on the clone listing its components in the original's order.
Component* InstantiateComponent(const Component& original, Transform* parent,
                                const BeforeAwake& beforeAwake) {
    const auto& components = original.gameObject().components();
    const auto at = std::find_if(components.begin(), components.end(),
                                 [&](const auto& component) { return component.get() == &original; });
    const auto index = static_cast<std::size_t>(at - components.begin());
    GameObject* clone = Instantiate(original.gameObject(), parent, beforeAwake);
    // The clone is null if it destroyed itself during Awake, and its list can be shorter if the
    // callback or an Awake removed components.
    if (clone == nullptr || index >= clone->components().size())
        return nullptr;
    return clone->components()[index].get();
}

} // namespace Engine
