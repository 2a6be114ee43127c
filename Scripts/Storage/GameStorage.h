#pragma once

#include "Scripts/Storage/GameStateChunk.h"
#include "Scripts/Storage/IGameStorage.h"

#include "packages/data-storage/Runtime/IDataStorage.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"

#include <memory>

namespace Game::Storage {

// The "game-state" chunk for start-up: Initialize loads it (stored, cached, or new with the defaults,
// cached but not written); AcceptEula changes memory only; Save writes the whole chunk at once. The chunk
// object is the store's cached one, shared with the settings service. Initialize before anything else.
class GameStorage : public IGameStorage {
public:
    using Interfaces = Engine::DI::Interfaces<IGameStorage>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::DataStorage::IDataStorage>>;

    explicit GameStorage(std::shared_ptr<Kelmora::DataStorage::IDataStorage> dataStorage);

    bool IsEulaAccepted() const override;
    void Initialize() override;
    void AcceptEula() override;
    void Save() override;

    PrivacyPolicyState& GetPrivacyPolicyState();

private:
    GameStateChunk& Chunk() const;

    std::shared_ptr<Kelmora::DataStorage::IDataStorage> dataStorage;
    std::shared_ptr<GameStateChunk> gameStateChunk;
};

} // namespace Game::Storage

ENGINE_TYPE_NAME(Game::Storage::GameStorage, "Game.Storage.GameStorage")
