#pragma once

// Engine::UI::PersistentEventOf<A>: an event carrying one value (a slider's float, a toggle's bool)
// that files fill like PersistentEvent: the file's calls first, in list order, each to the method of
// its target taking an A or else to the one taking nothing (PersistentMethods), then the listeners code
// subscribed. In asset files: {"calls": [{"target": 12, "method": "SetVolume"}]}. Its type name is
// "Engine.UI.PersistentEventOf[<A's full name>]", e.g. "Engine.UI.PersistentEventOf[System.Single]".

#include "engine/assets/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PersistentMethods.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine::UI {

template <class A>
class PersistentEventOf {
public:
    static void Describe(TypeDescription<PersistentEventOf>& type) {
        type.Field("calls", &PersistentEventOf::persistentCalls);
    }

    [[nodiscard]] EventSubscription Subscribe(std::function<void(A)> listener) {
        return listeners.Subscribe(std::move(listener));
    }
    void Invoke(const A& argument) const {
        PersistentMethods::InvokeAll(persistentCalls, argument);
        listeners.Invoke(argument);
    }

    const std::vector<PersistentCall>& calls() const { return persistentCalls; }
    void AddPersistentCall(PersistentCall call) { persistentCalls.push_back(std::move(call)); }

private:
    std::vector<PersistentCall> persistentCalls;
    Event<A> listeners;
};

namespace PersistentEventNaming {

constexpr std::string_view Head = "Engine.UI.PersistentEventOf[";

template <class A>
constexpr auto Spell() {
    constexpr std::string_view argument = FullTypeName<A>();
    std::array<char, Head.size() + argument.size() + 1> text{};
    std::size_t at = 0;
    for (char c : Head)
        text[at++] = c;
    for (char c : argument)
        text[at++] = c;
    text[at] = ']';
    return text;
}

template <class A>
inline constexpr auto Name = Spell<A>();

} // namespace PersistentEventNaming

} // namespace Engine::UI

template <class A>
struct Engine::TypeNameTrait<Engine::UI::PersistentEventOf<A>> {
    static constexpr std::string_view FullName{Engine::UI::PersistentEventNaming::Name<A>.data(),
                                               Engine::UI::PersistentEventNaming::Name<A>.size()};
};
