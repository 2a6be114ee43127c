/*
 * Tests documents that describe an element tree in JSON. Load wraps a list of elements in an asset
 * file, writes it to a temporary folder and reads it through the asset database; Instantiate then
 * builds elements from the asset. An unknown element type fails during loading, while an attribute
 * that a type does not take only gives a warning.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LogType.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/ElementFactory.h"
#include "engine/uidoc/Label.h"
#include "engine/uidoc/RegisterUiDocTypes.h"
#include "engine/uidoc/Slider.h"
#include "engine/uidoc/VisualTreeAsset.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Engine::UIElements;

namespace {

// Adds nothing to its base; its distinct type lets a typed query prove that the registered factory
// built the element.
class Badge final : public VisualElement {};

class VisualTreeAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before each test, so registering the same names again in one process has to be
        // accepted.
        RegisterUiDocTypes();
        ElementFactory::Register("Tests.Badge", [] { return std::make_shared<Badge>(); });
    }

    std::shared_ptr<VisualTreeAsset> Load(const std::string& elements) {
        // The argument must be a complete JSON array, since it is pasted unchanged as the value of
        // "elements". The fixed file name is what gives the instantiated root its name, "Doc".
        folder.Write("Doc.uidoc.json",
                     R"({"type": "Engine.UIElements.VisualTreeAsset", "fields": {"elements": )" + elements + "}}");
        return database->Load<VisualTreeAsset>("Doc.uidoc.json");
    }

    Engine::EngineRuntime runtime;
    TestSupport::TempFolder folder;
    // Its initializer reads the folder's path, so it must stay declared after `folder`.
    std::shared_ptr<Engine::AssetDatabase> database = std::make_shared<Engine::AssetDatabase>(folder.Path());
};

} // namespace

TEST_F(VisualTreeAssetTest, EachInstantiateMakesANewTreeWithTheDescribedElements) {
    // The outer element gives no type and becomes a plain element. The badge takes "enabled", an
    // attribute common to elements, although its class declares none.
    auto asset = Load(R"([{"name": "page", "classes": ["card"], "style": {"display": "none", "marginTop": 8},
                           "children": [{"type": "Label", "name": "title", "text": "Storage"},
                                        {"type": "Slider", "name": "speed",
                                         "attributes": {"low-value": 0, "high-value": 4, "value": 1.5}},
                                        {"type": "Tests.Badge", "name": "badge", "attributes": {"enabled": false}}]}])");
    auto first = asset->Instantiate();
    auto second = asset->Instantiate();
    EXPECT_EQ(first->name(), "Doc");
    ASSERT_NE(first->Q<Label>("title"), nullptr);
    // The two trees must not share elements: an element has one parent, and a change in one copy
    // may not show in the other.
    EXPECT_NE(first->Q<Label>("title"), second->Q<Label>("title"));
    EXPECT_EQ(first->Q<Label>("title")->text(), "Storage");
    VisualElement* page = first->Q("page");
    EXPECT_TRUE(page->ClassListContains("card"));
    EXPECT_EQ(page->style().display, DisplayStyle::None);
    EXPECT_FLOAT_EQ(page->style().marginTop, 8.0f);
    EXPECT_FLOAT_EQ(first->Q<Slider>("speed")->value(), 1.5f);
    EXPECT_FLOAT_EQ(first->Q<Slider>("speed")->highValue(), 4.0f);
    ASSERT_NE(first->Q<Badge>("badge"), nullptr);
    EXPECT_FALSE(first->Q<Badge>("badge")->enabledSelf());
}

TEST_F(VisualTreeAssetTest, AnUnknownTypeFailsTheLoadAtItsPath) {
    // Uses try and catch instead of EXPECT_THROW because the path inside the exception is checked
    // as well.
    try {
        Load(R"([{"children": [{"type": "Gizmo"}]}])");
        FAIL() << "loaded";
    } catch (const Engine::JsonException& error) {
        // The path counts from the file's root: field "elements", first entry, its first child,
        // then the "type" key that could not be resolved.
        EXPECT_EQ(error.Path(), "/fields/elements/0/children/0/type");
    }
}

TEST_F(VisualTreeAssetTest, AnAttributeTheTypeDoesNotTakeIsAWarning) {
    // Installed before the load, so a warning is caught whether loading or instantiating reports
    // it.
    auto log = TestSupport::LogCapture::Install();
    auto asset = Load(R"([{"type": "Button", "name": "go", "attributes": {"show-time": 2}}])");
    auto tree = asset->Instantiate();
    EXPECT_NE(tree->Q<Button>("go"), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "show-time"));
    log->Uninstall();
}
