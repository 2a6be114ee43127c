/*
 * Keeps one process-wide map from class name to the function that builds the class; Create finds
 * the name and runs its factory with the container and the view.
 */
#include "packages/dravik/Runtime/Scripts/PanelControllerTypes.h"

#include <map>

namespace Kelmora::Dravik {

namespace {

// The static is built on first use, so a registration made during static initialisation finds it
// ready. std::less<> lets find take a string_view without making a std::string.
std::map<std::string, PanelControllerTypes::Factory, std::less<>>& Factories() {
    static std::map<std::string, PanelControllerTypes::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void PanelControllerTypes::Register(std::string typeName, Factory factory) {
    // A name registered twice keeps the later factory, since the assignment replaces the earlier
    // one.
    Factories()[std::move(typeName)] = std::move(factory);
}

bool PanelControllerTypes::IsRegistered(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

std::shared_ptr<IPanelController> PanelControllerTypes::Create(std::string_view typeName,
                                                               Engine::DI::DiContainer& container, View view) {
    const auto found = Factories().find(typeName);
    if (found == Factories().end())
        throw Engine::ArgumentException("No panel controller class '" + std::string(typeName) + "' is registered.");
    return found->second(container, std::move(view));
}

} // namespace Kelmora::Dravik
