/*
 * Pulls an object to the weighted mean of its sources once per PostLateUpdate pass. The
 * constructor adds a player loop system whose callback checks that the component is alive and
 * enabled, then calls Apply, which reads the list that the source methods edit. ConstraintSource's
 * field description is defined here too.
 */
#include "engine/animation/PositionConstraint.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"

#include <string>

namespace Engine {

void ConstraintSource::Describe(TypeDescription<ConstraintSource>& type) {
    type.Field("sourceTransform", &ConstraintSource::sourceTransform).Field("weight", &ConstraintSource::weight);
}

PositionConstraint::PositionConstraint() {
    updateSystem_ = PlayerLoop::AddSystem(PlayerLoopTiming::PostLateUpdate, PlayerLoopOrder, [this] {
        if (IsAlive() && isActiveAndEnabled())
            Apply();
    });
}

PositionConstraint::~PositionConstraint() = default;

void PositionConstraint::Describe(TypeDescription<PositionConstraint>& type) {
    type.Field("constraintActive", &PositionConstraint::constraintActive_)
        .Field("sources", &PositionConstraint::sources_);
}

int PositionConstraint::AddSource(const ConstraintSource& source) {
    sources_.push_back(source);
    return sourceCount() - 1;
}

void PositionConstraint::CheckIndex(int index) const {
    // The highest valid index is sourceCount() - 1, so with no sources every index throws.
    if (index < 0 || index >= sourceCount())
        throw ArgumentOutOfRangeException("index", "No constraint source " + std::to_string(index) + " (" +
                                                       std::to_string(sourceCount()) + " sources).");
}

void PositionConstraint::RemoveSource(int index) {
    CheckIndex(index);
    sources_.erase(sources_.begin() + index);
}

ConstraintSource PositionConstraint::GetSource(int index) const {
    CheckIndex(index);
    return sources_[static_cast<std::size_t>(index)];
}

void PositionConstraint::SetSource(int index, const ConstraintSource& source) {
    CheckIndex(index);
    sources_[static_cast<std::size_t>(index)] = source;
}

void PositionConstraint::Apply() {
    if (!constraintActive_)
        return;
    Vector3 sum;
    float total = 0.0f;
    for (const ConstraintSource& source : sources_) {
        const Transform* from = source.sourceTransform.Get();
        // Written as !(weight > 0) so that a NaN weight is skipped too; weight <= 0 would let it
        // through.
        if (from == nullptr || !(source.weight > 0.0f))
            continue;
        sum += from->position() * source.weight;
        total += source.weight;
    }
    // Weights need not add up to 1: x = 0 with weight 1 and x = 10 with weight 3 give 30 / 4 =
    // 7.5.
    if (total > 0.0f)
        transform().SetPosition(sum / total);
}

} // namespace Engine
