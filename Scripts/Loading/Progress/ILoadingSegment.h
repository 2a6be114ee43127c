#pragma once

#include "engine/core/TypeName.h"

#include <memory>

namespace Game::Loading {

class ILoadingProgress;

// The weighted parts a progress sink was split into.
class ILoadingSegment {
public:
    virtual ~ILoadingSegment() = default;
    // The child sink at `index`; holding it keeps the whole split alive. Throws IndexOutOfRangeException
    // for an index outside the weights.
    virtual std::shared_ptr<ILoadingProgress> GetSegment(int index) = 0;
};

} // namespace Game::Loading

ENGINE_TYPE_NAME(Game::Loading::ILoadingSegment, "Game.Loading.ILoadingSegment")
