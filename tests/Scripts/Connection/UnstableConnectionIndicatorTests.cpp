/*
 * Drives the indicator with hand-raised connection events and watches whether its canvas is
 * enabled. One indicator lives through all the cases, so each starts from the state the one before
 * left. The end of the test destroys the component and raises an event once more to show that it
 * has unsubscribed.
 */
#include "Scripts/Connection/UnstableConnectionIndicator.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace ConnectionTests {
namespace {

// Hands out references to its own events, so what the test invokes is the very object the
// indicator subscribed to.
class FakeConnectionEvents : public Kelmora::NetworkClient::Connections::IConnectionEvents {
public:
    Engine::Event<>& OnTrackUnstableConnection() override { return unstable; }
    Engine::Event<>& OnConnectionFullyRestored() override { return restored; }

    Engine::Event<> unstable;
    Engine::Event<> restored;
};

TEST(UnstableConnectionIndicator, TheCanvasFollowsTheLastEventFromStartToDestroy) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Connection");
    auto events = std::make_shared<FakeConnectionEvents>();
    Engine::GameObject* object = Engine::GameObject::Create("Indicator");
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->SetEnabled(false);
    auto* indicator = object->AddComponent<Game::Connection::UnstableConnectionIndicator>();
    // The events and the canvas are supplied before the first frame, because the indicator starts
    // listening when that frame runs its Start.
    indicator->Construct(events);
    indicator->SetCanvas(canvas);
    runtime.RunFrames(1, 0.1);

    const struct {
        const char* name;
        std::vector<bool> lost;
        bool shown;
    } cases[] = {
        {"lost", {true}, true},
        {"lost, then restored", {true, false}, false},
        {"restored, then lost twice", {false, true, true}, true},
        {"lost, then restored", {true, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // True raises the unstable event and false the restored one. {false, true, true} thus also
        // checks that restoring a hidden canvas does no harm and that a second loss does not
        // toggle it off.
        for (bool lost : c.lost)
            (lost ? events->unstable : events->restored).Invoke();
        EXPECT_EQ(canvas->enabled(), c.shown);
    }

    // The last case left the canvas hidden, so an indicator still subscribed would show it on the
    // next event and fail the check.
    Engine::Object::DestroyImmediate(indicator);
    events->unstable.Invoke();
    EXPECT_FALSE(canvas->enabled()) << "a destroyed indicator no longer listens";
}

} // namespace
} // namespace ConnectionTests
