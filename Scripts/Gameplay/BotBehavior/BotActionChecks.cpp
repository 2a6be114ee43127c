/*
 * Splits the sensor check of a bot node in two: an unbound field throws from the node's
 * validation, while a bound variable that yields no component is logged when the node runs. The
 * caller owns the once-only flag, so these functions keep no state.
 */
#include "Scripts/Gameplay/BotBehavior/BotActionChecks.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Game::Gameplay::BotBehavior {

void RequireSensorBinding(const Engine::Node& node, std::string_view field, bool bound) {
    if (!bound)
        throw Engine::ArgumentException(node.name() + " needs its field '" + std::string(field) +
                                        "' bound to a variable (\"Self\" for the bot's own component).");
}

void ReportMissingSensor(const Engine::Node& node, std::string_view field, std::string_view sensor,
                         bool& reported) {
    // Nothing here clears the flag: a sensor that appears and is lost again later is not logged a
    // second time.
    if (reported)
        return;
    reported = true;
    const Engine::GameObject* object = node.gameObject();
    Engine::Debug::LogError(node.name() + " on '" + (object != nullptr ? object->name() : std::string("?")) +
                                "' finds no " + std::string(sensor) + " through its field '" +
                                std::string(field) + "'; the node fails until it has one.",
                            object);
}

} // namespace Game::Gameplay::BotBehavior
