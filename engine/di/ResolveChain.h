#pragma once

#include "engine/di/TypeId.h"

#include <string>
#include <vector>

namespace Engine::DI {

// What the container is building right now, innermost last. Messages print it innermost first
// ("Game.Foo <- Game.Bar": Foo, needed by Bar). A binding entered again while it is being built is a
// cycle and throws InjectionException instead of recursing. Main thread only.
class ResolveChain {
public:
    // Enters `provider` (a binding or decorator) building `building`; leaves on destruction.
    class Frame {
    public:
        Frame(const void* provider, TypeId building);
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };

    // "Game.Foo <- Game.Bar"; empty when nothing is being built.
    static std::string Describe();
    // " while building Game.Foo <- Game.Bar" or "".
    static std::string WhileBuilding();

private:
    struct Entry {
        const void* provider;
        TypeId building;
    };
    static std::vector<Entry>& Entries();
};

} // namespace Engine::DI
