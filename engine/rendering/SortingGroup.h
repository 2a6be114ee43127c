#pragma once

// Engine::SortingGroup: sorts the renderers below it as one unit, at `sortingOrder`. Held as state.
// In asset files: "sortingOrder" (0).

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"

namespace Engine {

class SortingGroup final : public Behaviour {
public:
    SortingGroup() = default;

    static void Describe(TypeDescription<SortingGroup>& type);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::SortingGroup, "Engine.SortingGroup")
