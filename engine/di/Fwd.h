#pragma once

namespace Engine::DI {

class DiContainer;
class InstallerBase;
class IInjectable;
class Kernel;
struct BindStatement;

template <class TConcrete, class... TContracts>
class ConcreteBinder;
template <class TConcrete, class... TContracts>
class SubContainerBinder;
template <class TContract>
class DecoratorBinder;
template <class TValue, class TFactory>
class FactoryBinder;
template <class TItem, class TPool>
class MemoryPoolBinder;

} // namespace Engine::DI
