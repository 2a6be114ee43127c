#pragma once

#include "engine/core/Object.h"

namespace Engine {

// Base of data assets (settings assets, installers held by assets). Assets are shared: the asset layer
// hands them out as std::shared_ptr and they live as long as someone holds them.
class ScriptableObject : public Object {
public:
    ~ScriptableObject() override = default;

    // Called once after the asset's fields were loaded.
    virtual void OnValidate() {}

protected:
    ScriptableObject() = default;
};

} // namespace Engine
