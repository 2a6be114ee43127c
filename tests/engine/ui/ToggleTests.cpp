/*
 * Tests that a toggle reports real changes through its event and that pointer clicks respect its
 * interactable state. The fixture creates a toggle, which starts on, and stores each notified
 * state in `raised`.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Engine::UI::Toggle;

namespace {

class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::CreateScene("Test");
        toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
        subscription = toggle->onValueChanged().Subscribe([this](bool value) { raised.push_back(value); });
    }

    EngineRuntime runtime;
    Toggle* toggle = nullptr;
    std::vector<bool> raised;
    // Declared after `raised`, so it is destroyed first and the callback never outlives the vector
    // it fills.
    EventSubscription subscription;
};

} // namespace

TEST_F(ToggleTest, OnlyAChangeRaisesTheValueEventAndTheSilentSetterRaisesNone) {
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // This puts the toggle back on without an event, so the next SetIsOn(true) finds nothing to
    // change and false stays the single entry.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(raised, (std::vector<bool>{false}));
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(ToggleTest, AClickFlipsItOnlyWhileItTakesInput) {
    UI::PointerEventData click;
    toggle->OnPointerClick(click);
    EXPECT_FALSE(toggle->isOn());
    toggle->SetInteractable(false);
    toggle->OnPointerClick(click);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(raised, (std::vector<bool>{false}));
}
