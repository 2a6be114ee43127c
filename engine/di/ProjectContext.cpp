/*
 * Builds, hands out and tears down the single project context, whose state sits in one
 * function-local static. Instance() returns the live context or builds one, by cloning the
 * template or creating a plain object; either way the code installers are added before Build runs.
 * The instance is recorded only after Build succeeds, and a flag covers the time in between.
 * Initialization is separate: it comes from InitializeInstance() or from a queued player loop
 * step.
 */
#include "engine/di/ProjectContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/AwakeningScope.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"

#include <vector>

namespace Engine::DI {

namespace {

struct ProjectState {
    // Reads as null once the context is destroyed, so HasInstance() turns false without a
    // Shutdown().
    Ref<ProjectContext> instance;
    std::vector<std::function<void(DiContainer&)>> installers;
    bool building = false;
};

ProjectState& State() {
    static ProjectState state;
    return state;
}

} // namespace

ProjectContext* ProjectContext::FromTemplate(const ObjectTemplate& original) {
    // Cloned under a holder among the project objects (there may be no scene to clone into yet), then
    // made a root there.
    GameObject* holder = GameObject::Create("ProjectContextHolder", SceneManager::ProjectScene());
    // Destroys the holder on every way out, exceptions included. The clone survives because the
    // callback detaches it from the holder first.
    struct DropHolder {
        GameObject* holder;
        ~DropHolder() { Object::DestroyImmediate(holder); }
    } drop{holder};
    ProjectContext* context = nullptr;
    Engine::Instantiate(original, &holder->transform(), [&context](GameObject& root) {
        root.transform().SetParent(nullptr, false);
        root.SetName("ProjectContext");
        context = root.GetComponent<ProjectContext>();
        if (context == nullptr)
            throw InvalidOperationException(
                "The root of Resources/ProjectContext has no ProjectContext component.");
        for (const auto& install : State().installers)
            context->AddCodeInstaller(install);
        context->Build(nullptr);
    });
    return context;
}

void ProjectContext::Describe(TypeDescription<ProjectContext>& type) {
    type.Base<Context>();
}

bool ProjectContext::HasInstance() {
    return static_cast<bool>(State().instance);
}

ProjectContext& ProjectContext::Instance() {
    ProjectState& state = State();
    if (ProjectContext* existing = state.instance.Get())
        return *existing;
    // Reached when something built here, such as an installer, calls Instance() again: the
    // instance is not recorded yet, so without this check a second context would be started inside
    // the first.
    if (state.building)
        throw InvalidOperationException("The project context was asked for while it was being built.");
    state.building = true;
    // Clears the flag on a throw too, so a failed build can be tried again by a later call.
    struct Done {
        ~Done() { State().building = false; }
    } done;

    ProjectContext* context = nullptr;
    {
        AwakeningScope building;
        std::shared_ptr<ObjectTemplate> original;
        if (AssetDatabase::Main())
            original = Resources::Load<ObjectTemplate>("ProjectContext");
        if (original) {
            context = FromTemplate(*original);
        } else {
            GameObject* object = GameObject::Create("ProjectContext", SceneManager::ProjectScene());
            context = object->AddComponent<ProjectContext>();
            for (const auto& install : state.installers)
                context->AddCodeInstaller(install);
            context->Build(nullptr);
        }
        // Set before the AwakeningScope closes, so whatever runs on its closing already finds the
        // context through Instance().
        state.instance = context;
    }
    // Built outside a scene load, it initializes at the start of the next frame at the latest.
    Ref<ProjectContext> built = context;
    // Holds a Ref, not a raw pointer, since the context may be destroyed or disposed before this
    // step runs.
    PlayerLoop::AddContinuation(PlayerLoopTiming::Initialization, [built] {
        if (ProjectContext* alive = built.Get(); alive != nullptr && !alive->IsDisposed())
            alive->Initialize();
        return false;
    });
    return *context;
}

void ProjectContext::AddInstaller(std::function<void(DiContainer&)> install) {
    if (HasInstance())
        throw InvalidOperationException(
            "Installers of the project context must be added before it is built.");
    // An empty function is refused here, where the caller is known, rather than failing when the
    // context is built.
    if (!install)
        throw ArgumentNullException("install");
    State().installers.push_back(std::move(install));
}

void ProjectContext::InitializeInstance() {
    if (ProjectContext* context = State().instance.Get(); context != nullptr && !context->IsDisposed())
        context->Initialize();
}

void ProjectContext::Shutdown() {
    ProjectState& state = State();
    // Disposal comes before the reset, so code run by it can still reach the context through
    // Instance() instead of building a new one.
    if (ProjectContext* context = state.instance.Get())
        context->Dispose();
    state.instance.Reset();
    state.installers.clear();
}

void ProjectContext::BindSelf(DiContainer& container) {
    container.Bind<ProjectContext>().FromInstance(this);
}

void ProjectContext::InjectComponents(DiContainer& container) {
    container.InjectGameObject(gameObject());
}

} // namespace Engine::DI
