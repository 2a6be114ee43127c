#pragma once

#include "engine/core/IDisposable.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Kelmora::Common {

// A set of disposables released together. Members are told apart by identity (the same object is one
// member however often it is added) and visited in the order they were first added.
//
//   CompositeDisposable subscriptions;
//   subscriptions.Add(first);
//   DisposableExtensions::AddTo(second, subscriptions);
//   subscriptions.Dispose();   // first, then second; the set is empty again and can be refilled
//
// Destroying the composite only lets go of its members (each then releases itself when its last owner
// goes); it does not call Dispose() on them. Main thread only.
class CompositeDisposable final : public Engine::IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    CompositeDisposable& operator=(CompositeDisposable&&) noexcept = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override = default;

    // Adding a member already present changes nothing; a null entry is never kept.
    void Add(std::shared_ptr<Engine::IDisposable> disposable);
    // Removes without disposing; absent members are ignored.
    void Remove(const std::shared_ptr<Engine::IDisposable>& disposable);
    bool Contains(const std::shared_ptr<Engine::IDisposable>& disposable) const;
    std::size_t Count() const { return disposables.size(); }

    // Disposes every member in order, then removes them. A member's failure propagates at once: the
    // members not yet visited are not disposed and nothing is removed. Members added while it runs stay
    // for the next Dispose().
    void Dispose() override;

private:
    std::vector<std::shared_ptr<Engine::IDisposable>> disposables;
};

} // namespace Kelmora::Common
