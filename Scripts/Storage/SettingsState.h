#pragma once

namespace Game::Storage {

// The settings block of the "game-state" chunk, members in this order. Nothing reads or writes
// shouldShowExchangeConfirmation; it is kept for the file's sake.
struct SettingsState {
    bool isSoundActive = true;
    bool isMusicActive = true;
    bool isVibrationActive = true;
    bool shouldShowExchangeConfirmation = false;
    bool isBeenInitialized = false;
};

template <class Json>
void to_json(Json& json, const SettingsState& state) {
    json = Json{{"isSoundActive", state.isSoundActive},
                {"isMusicActive", state.isMusicActive},
                {"isVibrationActive", state.isVibrationActive},
                {"shouldShowExchangeConfirmation", state.shouldShowExchangeConfirmation},
                {"isBeenInitialized", state.isBeenInitialized}};
}

// Members a stored block lacks keep their defaults.
template <class Json>
void from_json(const Json& json, SettingsState& state) {
    auto read = [&json](const char* name, bool& field) {
        if (json.contains(name))
            json.at(name).get_to(field);
    };
    read("isSoundActive", state.isSoundActive);
    read("isMusicActive", state.isMusicActive);
    read("isVibrationActive", state.isVibrationActive);
    read("shouldShowExchangeConfirmation", state.shouldShowExchangeConfirmation);
    read("isBeenInitialized", state.isBeenInitialized);
}

} // namespace Game::Storage
