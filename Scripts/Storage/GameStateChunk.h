#pragma once

#include "Scripts/Storage/PrivacyPolicyState.h"
#include "Scripts/Storage/SettingsState.h"

#include "packages/data-storage/Runtime/DataChunk.h"

#include "engine/core/TypeName.h"

#include <string>
#include <string_view>

namespace Game::Storage {

// The player's persistent choices, Storage/game-state.json:
//   {"privacyPolicy": {"isEulaAccepted": false},
//    "settings": {"isSoundActive": true, "isMusicActive": true, "isVibrationActive": true,
//                 "shouldShowExchangeConfirmation": false, "isBeenInitialized": false}}
// A stored file fills a fresh chunk whose blocks hold their defaults, so a file lacking a block (or a
// member of one) reads as those defaults.
class GameStateChunk : public Kelmora::DataStorage::DataChunk {
public:
    static constexpr std::string_view GameState = "game-state";

    std::string ContractKey() const override { return std::string(GameState); }
    void WriteJson(Kelmora::DataStorage::Serialization::JsonMemberWriter& writer) const override;
    void ReadJson(Kelmora::DataStorage::Serialization::JsonMemberReader& reader) override;

    PrivacyPolicyState privacyPolicyState;
    SettingsState settingsState;
};

} // namespace Game::Storage

ENGINE_TYPE_NAME(Game::Storage::GameStateChunk, "Game.Storage.GameStateChunk")
