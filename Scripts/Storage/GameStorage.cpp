/*
 * Loads the chunk through the data store and guards access to it until then. Accepting the terms
 * lasts beyond memory only if a save follows.
 */
#include "Scripts/Storage/GameStorage.h"

#include "engine/core/Exceptions.h"

#include <string>

namespace Game::Storage {

GameStorage::GameStorage(std::shared_ptr<Kelmora::DataStorage::IDataStorage> dataStorage)
    : dataStorage(std::move(dataStorage)) {}

GameStateChunk& GameStorage::Chunk() const {
    if (!gameStateChunk)
        throw Engine::InvalidOperationException("The game storage is used before Initialize.");
    return *gameStateChunk;
}

bool GameStorage::IsEulaAccepted() const {
    return Chunk().privacyPolicyState.isEulaAccepted;
}

void GameStorage::Initialize() {
    gameStateChunk = dataStorage->SafeLoadChunk<GameStateChunk>(std::string(GameStateChunk::GameState));
}

void GameStorage::AcceptEula() {
    Chunk().privacyPolicyState.isEulaAccepted = true;
}

void GameStorage::Save() {
    // Called only for its check: it throws before Initialize, so a null chunk is never passed to
    // the store.
    Chunk();
    dataStorage->SaveChunk(gameStateChunk);
}

PrivacyPolicyState& GameStorage::GetPrivacyPolicyState() {
    return Chunk().privacyPolicyState;
}

} // namespace Game::Storage
