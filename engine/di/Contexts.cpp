/*
 * Ties the life of the contexts to scene and application events. Attach fills the subscriptions
 * held in State(), the handlers find the scene's context and build, initialize or dispose it, and
 * the quit handler ends the subscriptions again.
 */
#include "engine/di/Contexts.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/SceneManager.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

namespace Engine::DI {

namespace {

struct Hooks {
    EventSubscription built;
    EventSubscription loaded;
    EventSubscription unloading;
    EventSubscription quitting;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

void OnSceneBuilt(Scene scene) {
    SceneContext* context = SceneContext::ForScene(scene);
    if (context == nullptr)
        return;
    // Default parent. For scenes A and B loaded in that order, A gets the project container and B
    // gets A's; B falls back to the project container when A has no context, or one that is
    // unbuilt or disposed.
    std::shared_ptr<DiContainer> parent = ProjectContext::Instance().ContainerPointer();
    // Content scenes loaded after the first scene hang below the first scene's context.
    if (SceneManager::sceneCount() > 0) {
        Scene first = SceneManager::GetSceneAt(0);
        if (first != scene) {
            SceneContext* firstContext = SceneContext::ForScene(first);
            // Both tests are needed, since ContainerPointer() throws for an unbuilt context and
            // for a disposed one.
            if (firstContext != nullptr && firstContext->IsBuilt() && !firstContext->IsDisposed())
                parent = firstContext->ContainerPointer();
        }
    }
    context->BuildFor(parent);
}

void OnSceneLoaded(Scene scene, LoadSceneMode) {
    // Runs even when the scene has no context of its own.
    ProjectContext::InitializeInstance();
    SceneContext* context = SceneContext::ForScene(scene);
    if (context != nullptr && context->IsBuilt() && !context->IsDisposed())
        context->Initialize();
}

// Services go before any object of their scene does, whatever root the context sits on.
void OnSceneUnloading(Scene scene) {
    if (SceneContext* context = SceneContext::ForScene(scene))
        context->Dispose();
}

void OnQuitting() {
    // Counts down, so with three scenes the order is 2, 1, 0: containers hanging below the first
    // scene's go before their parent, and the project container goes last.
    for (int i = SceneManager::sceneCount() - 1; i >= 0; --i) {
        if (SceneContext* context = SceneContext::ForScene(SceneManager::GetSceneAt(i)))
            context->Dispose();
    }
    ProjectContext::Shutdown();
    Hooks& hooks = State();
    hooks.built.Dispose();
    hooks.loaded.Dispose();
    hooks.unloading.Dispose();
    hooks.quitting.Dispose();
}

} // namespace

void Contexts::RegisterTypes() {
    TypeRegistry::Register<SceneContext, ProjectContext>();
}

bool Contexts::IsAttached() {
    const Hooks& hooks = State();
    // Two of the four are enough to test, because Attach sets them together and OnQuitting ends
    // them together.
    return hooks.built.IsSubscribed() && hooks.quitting.IsSubscribed();
}

void Contexts::Attach() {
    if (IsAttached())
        return;
    RegisterTypes();
    Hooks& hooks = State();
    hooks.built = SceneManager::sceneBuilt().Subscribe(&OnSceneBuilt);
    hooks.loaded = SceneManager::sceneLoaded().Subscribe(&OnSceneLoaded);
    hooks.unloading = SceneManager::sceneUnloading().Subscribe(&OnSceneUnloading);
    hooks.quitting = Application::quitting().Subscribe(&OnQuitting);
}

} // namespace Engine::DI
