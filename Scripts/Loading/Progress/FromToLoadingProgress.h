#pragma once

#include "Scripts/Loading/Progress/ILoadingProgress.h"

#include "engine/core/TypeName.h"

namespace Game::Loading {

// One child of a split: maps its own progress in [0, 1] onto [from, to] and hands the result to the
// segment that made it (which passes it on to the parent sink).
class ILoadingProgress::FromToLoadingProgress final : public ILoadingProgress {
public:
    FromToLoadingProgress(ILoadingProgress& segment, float from, float to);

    float From() const { return from; }
    float To() const { return to; }
    // Its own last progress, in [0, 1].
    float Value() const { return progress01; }
    void SetValue(float value);
    // from + clamp01(progress) * (to - from), without storing anything.
    float GetAbsProgress(float progress) const;

    void UpdateText(const std::string& message) override;
    void SetProgress(float progress) override;
    Engine::Task<void> AnimateProgress(float progress, Engine::CancellationToken token) override;

protected:
    std::shared_ptr<const void> KeepAlive() const override;

private:
    ILoadingProgress& segment;
    float from;
    float to;
    float progress01 = 0.0f;
};

} // namespace Game::Loading
