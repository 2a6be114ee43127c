#pragma once

// Checks shared by the bot's action nodes, which all read one sensor component through a field.

#include "engine/behavior/Node.h"

#include <string_view>

namespace Game::Gameplay::BotBehavior {

// For Validate: throws ArgumentException naming the node and the field when the sensor field is not
// bound to a variable (a graph cannot hold a component literal, so the node could never work).
void RequireSensorBinding(const Engine::Node& node, std::string_view field, bool bound);

// Logs, once per node (`reported` remembers), that the sensor variable holds no sensor; the node then
// fails on every tick until the variable is given one.
void ReportMissingSensor(const Engine::Node& node, std::string_view field, std::string_view sensor,
                         bool& reported);

} // namespace Game::Gameplay::BotBehavior
