#pragma once

namespace Game::Storage {

// The terms block of the "game-state" chunk: {"isEulaAccepted": bool}.
struct PrivacyPolicyState {
    bool isEulaAccepted = false;
};

// Members a stored block lacks keep their defaults.
template <class Json>
void to_json(Json& json, const PrivacyPolicyState& state) {
    json = Json{{"isEulaAccepted", state.isEulaAccepted}};
}

template <class Json>
void from_json(const Json& json, PrivacyPolicyState& state) {
    if (json.contains("isEulaAccepted"))
        json.at("isEulaAccepted").get_to(state.isEulaAccepted);
}

} // namespace Game::Storage
