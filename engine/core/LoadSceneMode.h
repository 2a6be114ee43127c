#pragma once

namespace Engine {

enum class LoadSceneMode {
    Single,   // unloads every loaded scene (not the project objects) first
    Additive, // adds the scene beside the loaded ones
};

} // namespace Engine
