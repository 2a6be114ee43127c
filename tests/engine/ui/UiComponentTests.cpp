/*
 * Tests canvas interface components, both built in code and loaded from a prefab file. The fixture
 * registers the UI types, opens a scene and points an asset database at a folder under the
 * runtime's persistent data path. The template test writes its JSON files there, instantiates the
 * prefab and reads the fields back from the components found in the resulting tree.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace Engine;
using namespace Engine::UI;

namespace {

class UiComponents : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        SceneManager::CreateScene("Test");
        root = runtime.PersistentDataPath() / "assets";
        // Creates the UI folder up front because an output file stream creates a file but not the
        // folders above it.
        std::filesystem::create_directories(root / "UI");
        database = std::make_shared<AssetDatabase>(root);
    }

    // The path is relative to `root`, as are the paths given to the database. The temporary stream
    // closes at the end of the statement, so the text is on file before a load reads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    EngineRuntime runtime;
    std::filesystem::path root;
    std::shared_ptr<AssetDatabase> database;
};

} // namespace

TEST_F(UiComponents, ButtonRaisesClickOnlyWhileItTakesInput) {
    GameObject* object = GameObject::Create("Button");
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    EventSubscription subscription = button->onClick().Subscribe([&] { ++clicks; });

    EXPECT_TRUE(button->Press());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    // Three separate states block a press: not interactable, component disabled, object inactive.
    // Each earlier one is restored before the next is tried, so each refusal has a single cause
    // and the count stays at the first press.
    button->SetEnabled(false);
    EXPECT_FALSE(button->Press());
    button->SetEnabled(true);
    object->SetActive(false);
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiComponents, TimerInterfaceLoadsFromATemplate) {
    // The sprite file must exist before the prefab is loaded, since the Icon object refers to it
    // by path.
    Write("UI/Place1.sprite.json", R"({"type": "Engine.Sprite"})");
    // The "parent" ids build the hierarchy: objects 2 to 5 all hang below object 1, which becomes
    // the returned root. Fields left out, such as the group's blocksRaycasts, keep their defaults.
    Write("UI/Timer.prefab.json", R"({"objects": [
        {"id": 1, "name": "Root", "components": [{"type": "Engine.UI.Canvas"},
            {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}}]},
        {"id": 2, "name": "Timer", "parent": 1, "components": [
            {"type": "Engine.UI.TextLabel", "fields": {"text": "<b>01:15</b>", "color": [1, 0, 0]}}]},
        {"id": 3, "name": "Left", "parent": 1, "components": [
            {"type": "Engine.UI.Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 4}}]},
        {"id": 4, "name": "Icon", "parent": 1, "components": [
            {"type": "Engine.UI.Image", "fields": {"sprite": "UI/Place1.sprite.json", "fillAmount": 0.3}}]},
        {"id": 5, "name": "Nested", "parent": 1, "components": [{"type": "Engine.UI.Canvas"}]}]})");

    GameObject* ui = Instantiate(database->Load<ObjectTemplate>("UI/Timer.prefab.json"));
    auto* label = ui->GetComponentInChildren<TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "<b>01:15</b>");
    EXPECT_EQ(label->color(), Color::Red());

    auto* slider = ui->GetComponentInChildren<Slider>();
    ASSERT_NE(slider, nullptr);
    // The file asks for 4 in the range 0..1, so loading applies the same limit as a setter would
    // and gives 1.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "a value outside the limits in a file is clamped";

    auto* image = ui->GetComponentInChildren<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    // The sprite's JSON holds no name, so the name comes from the file: "UI/Place1.sprite.json"
    // without its folder and suffixes.
    EXPECT_EQ(image->sprite()->name(), "Place1");
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

    auto* group = ui->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());

    auto canvases = ui->GetComponentsInChildren<Canvas>();
    // The search includes the object it starts from, which is why the root's own canvas comes
    // first and the nested one second. Only the canvas without another canvas above it counts as a
    // root canvas.
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_TRUE(canvases[0]->isRootCanvas());
    EXPECT_FALSE(canvases[1]->isRootCanvas());
    EXPECT_EQ(label->GetComponentInParent<Canvas>(), canvases[0]);
}
