#pragma once

namespace Engine::DI {

// Where a lookup searches: the container and its parents, the container only, or its parents only.
enum class InjectSources { Any, Local, Parent };

} // namespace Engine::DI
