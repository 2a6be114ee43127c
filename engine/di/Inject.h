#pragma once

namespace Engine::DI {

// The dependencies a class states once, by type, as a member alias. For a plain class they are its
// constructor parameters, in order; for a component they are the parameters of its Construct member.
//
//   class FocusService : public IFocusService, public DI::IInitializable, public Engine::IDisposable {
//   public:
//       using Inject = DI::Inject<AppLifecycleDispatcher*, std::shared_ptr<IAppReloader>,
//                                 DI::Optional<std::shared_ptr<IClientLogger>>>;
//       FocusService(AppLifecycleDispatcher* dispatcher, std::shared_ptr<IAppReloader> reloader,
//                    std::shared_ptr<IClientLogger> logger);
//   };
//
// Each entry is one of: std::shared_ptr<T> (a plain object), T* or Engine::Ref<T> (a component),
// a copyable value T, std::vector<E> (every binding of E, in binding order), DI::Id<E, id> (E under
// an id), DI::Optional<E> (null, empty or std::nullopt when nothing is bound), DiContainer& (the
// container, for use during construction only) or std::weak_ptr<DiContainer>.
template <class... Dependencies>
struct Inject {};

} // namespace Engine::DI
