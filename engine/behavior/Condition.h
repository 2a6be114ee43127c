#pragma once

// Engine::Condition: a leaf node that tests something and ends at once: Success when IsTrue() (or, with
// the `Invert` field, when it is not), Failure otherwise.

#include "engine/behavior/Node.h"

namespace Engine {

class Condition : public Node {
public:
    ~Condition() override;

    virtual bool IsTrue() const = 0;

protected:
    Condition() = default;
    Status OnUpdate() override;

    // Described by each condition as the field "Invert".
    bool Invert = false;
};

} // namespace Engine
