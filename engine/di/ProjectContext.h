#pragma once

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/TypeName.h"
#include "engine/di/Context.h"
#include "engine/di/DiContainer.h"

#include <functional>
#include <memory>
#include <utility>

namespace Engine::DI {

// The project-wide context: one per run, among the project objects (DontDestroyOnLoad), the parent
// of every scene context, kept across application reloads and disposed at quit. It is built the first
// time a scene context needs it (or Instance() is called): from the object template at
// Resources/ProjectContext when there is one (a ProjectContext component on its root, with installer
// components and settings-asset installers), else as a new "ProjectContext" object; the installers
// added in code come first.
//
//   DI::ProjectContext::AddInstaller<ProjectCommonInstaller>(versionCodeProvider);   // before any scene
class ProjectContext : public Context {
public:
    static void Describe(TypeDescription<ProjectContext>& type);

    // The project context, built (and started) if it was not.
    static ProjectContext& Instance();
    static bool HasInstance();
    // A plain installer made from `args`, installed when the project context is built. Throws
    // InvalidOperationException once it is built.
    template <class TInstaller, class... Args>
    static void AddInstaller(Args... args);
    static void AddInstaller(std::function<void(DiContainer&)> install);

    // Initializes the project context if it exists and was not (scene hooks call this first).
    static void InitializeInstance();
    // Disposes the project context and forgets it and the code installers (at quit).
    static void Shutdown();

protected:
    void BindSelf(DiContainer& container) override;
    void InjectComponents(DiContainer& container) override;

private:
    static ProjectContext* FromTemplate(const ObjectTemplate& original);
};

template <class TInstaller, class... Args>
void ProjectContext::AddInstaller(Args... args) {
    AddInstaller(std::function<void(DiContainer&)>(
        [args...](DiContainer& container) { container.template Install<TInstaller>(args...); }));
}

} // namespace Engine::DI

ENGINE_TYPE_NAME(Engine::DI::ProjectContext, "Engine.DI.ProjectContext")
