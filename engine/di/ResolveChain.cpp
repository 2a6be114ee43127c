/*
 * Keeps a stack of the bindings being built, pushed and popped by Frame objects, to detect cycles
 * and to describe the current position in error messages.
 */
#include "engine/di/ResolveChain.h"

#include "engine/di/InjectionException.h"

namespace Engine::DI {

std::vector<ResolveChain::Entry>& ResolveChain::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

ResolveChain::Frame::Frame(const void* provider, TypeId building) {
    auto& entries = Entries();
    // Compares providers, not types, so two bindings of one type may nest. With Bar needing Foo
    // needing Bar, the message reads "Bar <- Foo <- Bar". Throwing before the push keeps the stack
    // balanced, as no destructor runs.
    for (const Entry& entry : entries) {
        if (entry.provider == provider) {
            throw InjectionException("Circular dependency while building '" + std::string(building.Name()) +
                                     "': " + std::string(building.Name()) + " <- " + Describe() + ".");
        }
    }
    entries.push_back({provider, building});
}

ResolveChain::Frame::~Frame() {
    Entries().pop_back();
}

std::string ResolveChain::Describe() {
    const auto& entries = Entries();
    std::string text;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!text.empty())
            text += " <- ";
        text += it->building.Name();
    }
    return text;
}

std::string ResolveChain::WhileBuilding() {
    std::string chain = Describe();
    return chain.empty() ? std::string() : " while building " + chain;
}

} // namespace Engine::DI
