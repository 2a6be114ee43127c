/*
 * Moves the disposable into the composite, which skips null and duplicates, and hands the same
 * composite back for chaining.
 */
#include "packages/common/Runtime/Disposables/DisposableExtensions.h"

#include <utility>

namespace Kelmora::Common {

CompositeDisposable& DisposableExtensions::AddTo(std::shared_ptr<Engine::IDisposable> disposable,
                                                 CompositeDisposable& composite) {
    composite.Add(std::move(disposable));
    return composite;
}

} // namespace Kelmora::Common
