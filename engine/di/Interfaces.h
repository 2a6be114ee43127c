#pragma once

#include "engine/core/IDisposable.h"
#include "engine/di/Fwd.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"

#include <type_traits>

namespace Engine::DI {

// The interfaces a class is bound to by BindInterfacesTo, stated once next to its base list:
//
//   class HandleMemoryCache : public IHandleCache, public Engine::IDisposable {
//   public:
//       using Interfaces = DI::Interfaces<IHandleCache>;
//   };
//
// The kernel hooks (IInitializable, ITickable, ILateTickable, IFixedTickable, Engine::IDisposable)
// need not be listed: a class deriving from one is bound to it as well.
template <class... TInterfaces>
struct Interfaces {};

namespace Detail {

template <class... T>
struct TypeList {};

template <class List, class T, bool add>
struct AppendIf;
template <class... L, class T>
struct AppendIf<TypeList<L...>, T, true> {
    using type = TypeList<L..., T>;
};
template <class... L, class T>
struct AppendIf<TypeList<L...>, T, false> {
    using type = TypeList<L...>;
};

template <class T>
struct DeclaredInterfaces {
    using type = TypeList<>;
};
template <class T>
requires requires {
    typename T::Interfaces;
}
struct DeclaredInterfaces<T> {
    template <class I>
    struct Unpack;
    template <class... I>
    struct Unpack<Interfaces<I...>> {
        using type = TypeList<I...>;
    };
    using type = typename Unpack<typename T::Interfaces>::type;
};

template <class T, bool self>
struct ContractList {
    using declared = typename DeclaredInterfaces<T>::type;
    using a = typename AppendIf<declared, IInitializable, std::is_base_of_v<IInitializable, T>>::type;
    using b = typename AppendIf<a, ITickable, std::is_base_of_v<ITickable, T>>::type;
    using c = typename AppendIf<b, ILateTickable, std::is_base_of_v<ILateTickable, T>>::type;
    using d = typename AppendIf<c, IFixedTickable, std::is_base_of_v<IFixedTickable, T>>::type;
    using e = typename AppendIf<d, Engine::IDisposable, std::is_base_of_v<Engine::IDisposable, T>>::type;
    using type = typename AppendIf<e, T, self>::type;
};

} // namespace Detail

} // namespace Engine::DI
