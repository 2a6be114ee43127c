/*
 * Checks when a console popup shows a message and when it takes it away again. Each test builds a
 * popup object around a JSON document, shows messages and steps the runtime in frames of 0.1 s to
 * land just before and then on the moment of the hide. Visibility is read from the container's
 * enabled flag, and the text from the label inside it.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/uidoc/Label.h"
#include "packages/dravik/Runtime/Scripts/DravikPopup.h"
#include "packages/dravik/Runtime/Scripts/DravikTypes.h"
#include "tests/packages/dravik/support/ConsoleTestSupport.h"

#include <gtest/gtest.h>

using namespace Kelmora::Dravik;

namespace {

// `attributes` is pasted into the JSON as it stands, so it must be a complete object; "{}" leaves
// the show time at its default. The container starts disabled, so a shown state can only come from
// a message.
std::string PopupDocument(const char* attributes) {
    return std::string(R"([{"type": "Kelmora.Dravik.Elements.MessagePopup", "name": "popup", "attributes": )") +
           attributes +
           R"(, "children": [{"name": "container", "attributes": {"enabled": false},
                              "children": [{"type": "Label", "name": "text"}]}]}])";
}

class MessagePopupTest : public ::testing::Test {
protected:
    DravikPopup* MakePopup(const char* attributes) {
        DravikTypes::Register();
        Engine::SceneManager::CreateScene("Console");
        Engine::GameObject* object = Engine::GameObject::Create("Popup");
        // The object stays inactive until the document and its link to the popup are in place, so
        // activation finds a complete setup. The root is read after that.
        object->SetActive(false);
        auto* document = object->AddComponent<Engine::UIElements::UIDocument>();
        document->SetVisualTreeAsset(ConsoleTests::Document("Popup", PopupDocument(attributes)));
        auto* popup = object->AddComponent<DravikPopup>();
        popup->SetDocument(document);
        object->SetActive(true);
        root = document->rootVisualElement().get();
        return popup;
    }
    bool Shown() const { return root->Q("container")->enabledSelf(); }
    std::string Text() const { return root->Q<Engine::UIElements::Label>("text")->text(); }

    Engine::EngineRuntime runtime;
    Engine::UIElements::VisualElement* root = nullptr;
};

} // namespace

TEST_F(MessagePopupTest, AMessageHidesThreeSecondsLaterAlsoAtTimeScaleZero) {
    DravikPopup* popup = MakePopup("{}");
    ASSERT_NE(popup->Popup(), nullptr);
    EXPECT_FLOAT_EQ(popup->Popup()->showTime(), 3.0f);
    // At scale zero scaled time stands still, so the hide can only come if the wait counts
    // unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    popup->ShowMessage("Стейт успешно загружен");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "Стейт успешно загружен");
    // 29 frames make 2.9 s, just short of the 3 s show time; the next frame reaches it.
    runtime.RunFrames(29, 0.1);
    EXPECT_TRUE(Shown());
    runtime.RunFrames(1, 0.1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(popup->Popup()->HasPendingHide());
}

TEST_F(MessagePopupTest, ASecondMessageReplacesTheTextAndMovesTheHide) {
    DravikPopup* popup = MakePopup("{}");
    popup->ShowMessage("first");
    runtime.RunFrames(10, 0.1);
    popup->ShowMessage("second");
    EXPECT_EQ(Text(), "second");
    // The first message's hide was due at frame 30. This runs to frame 39 and the text is still
    // up, so the second message restarted the full 3 s from frame 10.
    runtime.RunFrames(29, 0.1);
    EXPECT_TRUE(Shown());
    runtime.RunFrames(1, 0.1);
    EXPECT_FALSE(Shown());
}

TEST_F(MessagePopupTest, TheDocumentSetsTheShowTime) {
    DravikPopup* popup = MakePopup(R"({"show-time": 0.5})");
    popup->ShowMessage("short");
    // Four frames make 0.4 s of the 0.5 s set in the document, and the fifth completes it.
    runtime.RunFrames(4, 0.1);
    EXPECT_TRUE(Shown());
    runtime.RunFrames(1, 0.1);
    EXPECT_FALSE(Shown());
    popup->ShowMessage("again");
    EXPECT_TRUE(Shown());
}
