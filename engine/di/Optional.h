#pragma once

namespace Engine::DI {

// A dependency that may be missing: DI::Optional<std::shared_ptr<IClientLogger>> gives null when no
// binding exists; DI::Optional<int> gives std::optional<int>. A binding that exists but fails still
// throws.
template <class Dependency>
struct Optional {};

} // namespace Engine::DI
