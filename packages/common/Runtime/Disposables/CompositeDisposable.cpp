/*
 * Keeps the members in a vector and finds them by comparing pointers one by one, so insertion
 * order is kept and each lookup is linear.
 */
#include "packages/common/Runtime/Disposables/CompositeDisposable.h"

#include <algorithm>

namespace Kelmora::Common {

void CompositeDisposable::Add(std::shared_ptr<Engine::IDisposable> disposable) {
    if (disposable && !Contains(disposable))
        disposables.push_back(std::move(disposable));
}

void CompositeDisposable::Remove(const std::shared_ptr<Engine::IDisposable>& disposable) {
    auto at = std::find(disposables.begin(), disposables.end(), disposable);
    if (at != disposables.end())
        disposables.erase(at);
}

bool CompositeDisposable::Contains(const std::shared_ptr<Engine::IDisposable>& disposable) const {
    return std::find(disposables.begin(), disposables.end(), disposable) != disposables.end();
}

void CompositeDisposable::Dispose() {
    // Members may add to or remove from this set while they are disposed: walk a snapshot.
    const std::vector<std::shared_ptr<Engine::IDisposable>> snapshot = disposables;
    // The snapshot co-owns its members, so one removed by an earlier member is still alive and
    // still disposed.
    for (const std::shared_ptr<Engine::IDisposable>& disposable : snapshot)
        disposable->Dispose();
    // Removed one by one, not cleared: if a and b are disposed and a adds c, c stays.
    for (const std::shared_ptr<Engine::IDisposable>& disposable : snapshot)
        Remove(disposable);
}

} // namespace Kelmora::Common
