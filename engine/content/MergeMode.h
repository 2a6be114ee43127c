#pragma once

namespace Engine::Content {

// How the locations of several keys combine: the first key that has any, all of them (each once, in
// key order), or only those every key has.
enum class MergeMode { UseFirst, Union, Intersection };

} // namespace Engine::Content
