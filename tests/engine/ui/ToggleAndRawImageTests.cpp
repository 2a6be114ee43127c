/*
 * Tests a toggle's change events and the loading of a texture that a raw image then shows. The
 * toggle test mixes notifying, silent and press-driven changes and checks the recorded sequence at
 * the end. The texture test writes a JSON asset to a temporary folder, loads it through the
 * database and hands it to the image.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

TEST(CanvasToggle, RaisesItsValueEventOnlyOnAChangeAndNeverWhenSetWithoutNotify) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Ui");
    auto* toggle = GameObject::Create("Sound")->AddComponent<UI::Toggle>();
    std::vector<bool> heard;
    auto subscription = toggle->onValueChanged().Subscribe([&](bool on) { heard.push_back(on); });
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);
    // The silent change to off matters for the next step: SetIsOn(true) is now a real change and
    // records true. The press then flips the toggle off and records false.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->Press());
    toggle->SetInteractable(false);
    EXPECT_FALSE(toggle->Press());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(RawImageAndTexture, TheTextureAssetAndTheRectangleLoadFromFiles) {
    EngineRuntime runtime;
    // The types are registered before the load, which finds its class through the "type" name in
    // the JSON.
    UI::RegisterUiTypes();
    TestSupport::TempFolder folder;
    folder.Write("Back.texture.json",
                 R"({"type": "Engine.Texture2D", "fields": {"width": 540, "height": 480, "wrapMode": "Clamp"}})");
    auto database = std::make_shared<AssetDatabase>(folder.Path());
    auto texture = database->Load<Texture2D>("Back.texture.json");
    EXPECT_EQ(texture->width(), 540);
    EXPECT_EQ(texture->height(), 480);
    EXPECT_EQ(texture->wrapMode(), TextureWrapMode::Clamp);
    SceneManager::CreateScene("Ui");
    auto* image = GameObject::Create("Background")->AddComponent<UI::RawImage>();
    EXPECT_EQ(image->uvRect().width, 1.0f);
    image->SetTexture(texture);
    // The rectangle's size may exceed 1, and it is kept as given, not clamped.
    image->SetUvRect(Rect(0.5f, 0.5f, 2.0f, 4.0f));
    EXPECT_EQ(image->texture(), texture);
    EXPECT_EQ(image->uvRect().height, 4.0f);
}
