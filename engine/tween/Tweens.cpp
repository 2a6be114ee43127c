#include "engine/tween/Tweens.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <optional>
#include <vector>

namespace Engine {

namespace {

class TweenRunner {
public:
    TweenRunner() {
        system_ =
            PlayerLoop::AddSystem(PlayerLoopTiming::Update, Tweens::PlayerLoopOrder, [this] { StepAll(); });
    }

    void Add(std::shared_ptr<Tween> tween) { running_.push_back({std::move(tween), Time::frameCount()}); }

    int Kill(int id) {
        int killed = 0;
        for (Entry& entry : running_)
            if (entry.tween->IsActive() && entry.tween->Id() == id) {
                entry.tween->Kill();
                ++killed;
            }
        return killed;
    }

    int Count(const std::optional<int>& id) const {
        int count = 0;
        for (const Entry& entry : running_)
            if (entry.tween->IsActive() && (!id || entry.tween->Id() == id))
                ++count;
        return count;
    }

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        int madeInFrame;
    };

    // Setters may start and kill tweens: the pass walks a copy, and new ones wait for the next frame.
    void StepAll() {
        const std::vector<Entry> pass = running_;
        for (const Entry& entry : pass) {
            if (entry.madeInFrame == Time::frameCount())
                continue;
            Tween& tween = *entry.tween;
            tween.Step(tween.UsesUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
        std::erase_if(running_, [](const Entry& entry) { return !entry.tween->IsActive(); });
    }

    std::vector<Entry> running_;
    PlayerLoopSystemHandle system_;
};

std::unique_ptr<TweenRunner>& Runner() {
    static std::unique_ptr<TweenRunner> runner;
    return runner;
}

TweenRunner& EnsureRunner() {
    std::unique_ptr<TweenRunner>& runner = Runner();
    if (!runner) {
        runner = std::make_unique<TweenRunner>();
        EngineRuntime::AtShutdown([] { Runner().reset(); });
    }
    return *runner;
}

} // namespace

std::shared_ptr<Tween> Tweens::To(Tween::Setter setter, float from, float to, float duration) {
    auto tween = std::make_shared<Tween>(from, to, duration, std::move(setter));
    EnsureRunner().Add(tween);
    return tween;
}

int Tweens::Kill(int id) {
    return Runner() ? Runner()->Kill(id) : 0;
}

int Tweens::RunningCount() {
    return Runner() ? Runner()->Count(std::nullopt) : 0;
}

int Tweens::RunningCount(int id) {
    return Runner() ? Runner()->Count(id) : 0;
}

} // namespace Engine
