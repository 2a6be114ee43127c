#pragma once

#include "engine/core/IDisposable.h"
#include "packages/common/Runtime/Disposables/CompositeDisposable.h"

#include <memory>

namespace Kelmora::Common {

class DisposableExtensions {
public:
    // Adds `disposable` to `composite` and returns the composite, so calls can be chained:
    //   DisposableExtensions::AddTo(second, DisposableExtensions::AddTo(first, subscriptions));
    static CompositeDisposable& AddTo(std::shared_ptr<Engine::IDisposable> disposable,
                                      CompositeDisposable& composite);
};

} // namespace Kelmora::Common
