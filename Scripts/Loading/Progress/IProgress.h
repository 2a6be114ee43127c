#pragma once

#include "engine/core/TypeName.h"

namespace Game::Loading::Progress {

// A running operation's state as a fraction. Declared for the loading code; nothing implements it yet.
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual bool IsDone() const = 0;
    virtual float Value() const = 0;
};

} // namespace Game::Loading::Progress

ENGINE_TYPE_NAME(Game::Loading::Progress::IProgress, "Game.Loading.Progress.IProgress")
