#pragma once

#include <cstdint>

namespace Engine {

// A process-wide count of events that can take an object out of play: an object unregistered
// (destroyed now or freed) or a game object turning inactive in the hierarchy; the physics world adds
// colliders being disabled. Code that has checked that some objects are still there may trust that
// answer for as long as the count stays the same, instead of looking at every object again (the
// physics step does so between its trigger callbacks). Main thread only.
class PresenceEpoch {
public:
    static std::uint64_t Current() { return value_; }
    static void Advance() { ++value_; }

    // Likewise for the component lists of game objects: counts every component added or removed, so
    // that a list derived from an object's components (the physics world's contact receivers) can be
    // trusted without reading the object while the count stays the same.
    static std::uint64_t ComponentsCurrent() { return components_; }
    static void AdvanceComponents() { ++components_; }

    // The other way: counts game objects turning active in the hierarchy, so that code which found
    // some objects out of play may trust that answer while this count stays the same.
    static std::uint64_t ArrivalsCurrent() { return arrivals_; }
    static void AdvanceArrivals() { ++arrivals_; }

    // Likewise for game object layers: counts every layer change.
    static std::uint64_t LayersCurrent() { return layers_; }
    static void AdvanceLayers() { ++layers_; }

private:
    static inline std::uint64_t value_ = 0;
    static inline std::uint64_t components_ = 0;
    static inline std::uint64_t layers_ = 0;
    static inline std::uint64_t arrivals_ = 0;
};

} // namespace Engine
