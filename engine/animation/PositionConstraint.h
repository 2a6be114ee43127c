#pragma once

#include "engine/animation/ConstraintSource.h"
#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/core/TypeName.h"

#include <vector>

namespace Engine {

// Moves its object to the weighted mean of its sources' positions, each frame in PostLateUpdate (before
// the animators) while the constraint is active and enabled. Sources whose transform is gone and sources
// of weight 0 or less count for nothing; with no weight at all the object stays where it is. Fields
// "constraintActive", "sources".
class PositionConstraint final : public Behaviour {
public:
    // Position among the PostLateUpdate systems.
    static constexpr int PlayerLoopOrder = 90;

    PositionConstraint();
    ~PositionConstraint() override;

    static void Describe(TypeDescription<PositionConstraint>& type);

    bool constraintActive() const { return constraintActive_; }
    void SetConstraintActive(bool active) { constraintActive_ = active; }

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    // The index the source went to (the last).
    int AddSource(const ConstraintSource& source);
    // Later sources move down by one. Throws ArgumentOutOfRangeException for an index out of range.
    void RemoveSource(int index);
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);

    // Applies the constraint once; the frame loop calls it.
    void Apply();

private:
    void CheckIndex(int index) const;

    bool constraintActive_ = false;
    std::vector<ConstraintSource> sources_;
    PlayerLoopSystemHandle updateSystem_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::PositionConstraint, "Engine.PositionConstraint")
