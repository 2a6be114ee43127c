#include "engine/behavior/Action.h"

namespace Engine {

Action::~Action() = default;

} // namespace Engine
