#pragma once

namespace Engine::Content {

// Whether unloading a content scene also releases the handle of its load (and so its bundles).
enum class SceneReleaseMode { ReleaseSceneWhenSceneUnloaded, OnlyReleaseSceneOnHandleRelease };

} // namespace Engine::Content
