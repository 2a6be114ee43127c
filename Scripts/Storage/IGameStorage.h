#pragma once

#include "engine/core/TypeName.h"

namespace Game::Storage {

// The terms acceptance kept in the "game-state" chunk, for start-up.
class IGameStorage {
public:
    virtual ~IGameStorage() = default;

    virtual bool IsEulaAccepted() const = 0;
    virtual void Initialize() = 0;
    virtual void AcceptEula() = 0;
    virtual void Save() = 0;
};

} // namespace Game::Storage

ENGINE_TYPE_NAME(Game::Storage::IGameStorage, "Game.Storage.IGameStorage")
