/*
 * Takes the place of a progress display and appends the arguments of each call to public vectors,
 * so tests can compare whole sequences in call order.
 */
#pragma once

#include "Scripts/Loading/Progress/ILoadingProgress.h"

#include <string>
#include <vector>

namespace LoadingTests {

// A root progress sink that keeps what reaches it.
class RecordingProgress : public Game::Loading::ILoadingProgress {
public:
    void UpdateText(const std::string& message) override { texts.push_back(message); }
    void SetProgress(float progress01) override { progress.push_back(progress01); }
    Engine::Task<void> AnimateProgress(float progress01, Engine::CancellationToken token) override {
        // Both vectors grow together: animated[i] and tokens[i] belong to the same call.
        animated.push_back(progress01);
        tokens.push_back(token);
        return Done();
    }

    std::vector<std::string> texts;
    std::vector<float> progress;
    std::vector<float> animated;
    std::vector<Engine::CancellationToken> tokens;

private:
    // An empty coroutine, so the returned task has no animation to wait for.
    static Engine::Task<void> Done() { co_return; }
};

} // namespace LoadingTests
