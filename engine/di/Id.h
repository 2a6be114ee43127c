#pragma once

namespace Engine::DI {

// A dependency bound under an id: DI::Id<CancellationToken, CancellationTokenIds::Session>. The
// parameter receives what the inner entry would (here a CancellationToken).
template <class Dependency, auto Identifier>
struct Id {};

} // namespace Engine::DI
