/*
 * Checks how a format with numbered placeholders and a list of texts become the string on a label.
 * SetFormat stores the pattern, and SetText fills it and writes the label, so the format has to be
 * set first.
 */
#include "Scripts/UI/FormattedText.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::UI::FormattedText;

namespace {

class FormattedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Texts");
        Engine::GameObject* object = Engine::GameObject::Create("Version");
        label = object->AddComponent<Engine::UI::TextLabel>();
        text = object->AddComponent<FormattedText>();
        text->SetLabel(label);
    }

    Engine::EngineRuntime runtime;
    Engine::UI::TextLabel* label = nullptr;
    FormattedText* text = nullptr;
};

TEST_F(FormattedTextTest, FillsThePlaceholdersInOrder) {
    // Placeholders go by index, not by position, so "{1} / {0}" with a and b shows "b / a".
    // Surplus texts are ignored, and doubled braces stand for literal ones: "{{0}} {0}" with x
    // shows "{0} x".
    const struct {
        const char* format;
        std::vector<std::string> texts;
        const char* shown;
    } cases[] = {
        {"{0}", {"1.2(34)"}, "1.2(34)"},
        {"Version {0}", {"0.1.0(editor)"}, "Version 0.1.0(editor)"},
        {"{1} / {0}", {"a", "b"}, "b / a"},
        {"ID: {0}", {"user-7"}, "ID: user-7"},
        {"no placeholder", {"ignored"}, "no placeholder"},
        {"{{0}} {0}", {"x"}, "{0} x"},
    };
    for (const auto& c : cases) {
        text->SetFormat(c.format);
        text->SetText(c.texts);
        EXPECT_EQ(label->text(), c.shown) << c.format;
    }
    text->SetFormat("{0}-{1}");
    // Texts can also be passed as separate arguments of mixed string types instead of a vector.
    text->SetText("left", std::string("right"));
    EXPECT_EQ(label->text(), "left-right");
}

TEST_F(FormattedTextTest, AFormatNamingMoreTextsThanGivenFailsAndLeavesTheLabel) {
    text->SetFormat("{0}");
    text->SetText("kept");
    text->SetFormat("{0} {1}");
    // The format asks for index 1 but only index 0 is given. The exception must come before the
    // label is written, so "kept" survives.
    EXPECT_THROW(text->SetText("only one"), Engine::FormatException);
    EXPECT_EQ(label->text(), "kept");
}

} // namespace
