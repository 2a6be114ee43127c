#include "engine/di/Kernel.h"

#include "engine/core/Debug.h"
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace Engine::DI {

namespace {

template <class Hook>
std::vector<Instance> LocalHooks(DiContainer& container) {
    std::vector<Instance> found =
        container.ResolveAllInstances(BindingId{TypeIdOf<Hook>(), {}}, InjectSources::Local);
    // One object bound to a hook twice runs once.
    std::unordered_set<const void*> seen;
    std::vector<Instance> unique;
    for (Instance& instance : found)
        if (seen.insert(instance.Address()).second)
            unique.push_back(std::move(instance));
    return unique;
}

template <class Hook>
Hook* HookOf(const Instance& instance) {
    if (instance.IsComponent())
        return instance.ComponentAlive() ? static_cast<Hook*>(instance.component) : nullptr;
    return static_cast<Hook*>(instance.shared.get());
}

} // namespace

Kernel::Kernel(DiContainer& container)
    : initializables_(LocalHooks<IInitializable>(container)), tickables_(LocalHooks<ITickable>(container)),
      lateTickables_(LocalHooks<ILateTickable>(container)),
      fixedTickables_(LocalHooks<IFixedTickable>(container)),
      disposables_(LocalHooks<Engine::IDisposable>(container)) {}

Kernel::~Kernel() = default;

template <class Hook, class F>
void Kernel::Run(const std::vector<Instance>& hooks, F&& call) {
    for (std::size_t i = 0; i < hooks.size() && !disposed_; ++i) {
        Hook* hook = HookOf<Hook>(hooks[i]);
        if (hook == nullptr)
            continue;
        try {
            call(*hook);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void Kernel::Initialize() {
    if (initialized_ || disposed_)
        return;
    initialized_ = true;
    Run<IInitializable>(initializables_, [](IInitializable& hook) { hook.Initialize(); });
}

void Kernel::Tick() {
    Run<ITickable>(tickables_, [](ITickable& hook) { hook.Tick(); });
}

void Kernel::LateTick() {
    Run<ILateTickable>(lateTickables_, [](ILateTickable& hook) { hook.LateTick(); });
}

void Kernel::FixedTick() {
    Run<IFixedTickable>(fixedTickables_, [](IFixedTickable& hook) { hook.FixedTick(); });
}

void Kernel::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    std::vector<Instance> order = disposables_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Instance& a, const Instance& b) { return a.stamp > b.stamp; });
    for (const Instance& instance : order) {
        Engine::IDisposable* hook = HookOf<Engine::IDisposable>(instance);
        if (hook == nullptr)
            continue;
        try {
            hook->Dispose();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

} // namespace Engine::DI
