/*
 * Builds document templates from JSON through the engine's own field reader and presses buttons on
 * behalf of the tests.
 */
#include "tests/packages/dravik/support/ConsoleTestSupport.h"

#include "engine/assets/AssetReader.h"
#include "engine/uidoc/Button.h"

#include <gtest/gtest.h>

namespace ConsoleTests {

std::shared_ptr<Engine::UIElements::VisualTreeAsset> Document(const std::string& name, const std::string& elements) {
    const Engine::Json json = Engine::Json::parse(elements);
    Engine::AssetReader reader(name);
    std::vector<Engine::UIElements::UxmlElementData> data;
    Engine::FieldCodec<std::vector<Engine::UIElements::UxmlElementData>>::Read(json, data, reader);
    auto asset = std::make_shared<Engine::UIElements::VisualTreeAsset>(std::move(data));
    asset->SetName(name);
    return asset;
}

void Click(Engine::UIElements::VisualElement& view, const std::string& button) {
    auto* found = view.Q<Engine::UIElements::Button>(button);
    // A failed assertion returns from this helper only, which spares the click on a null pointer;
    // the calling test carries on, already marked as failed.
    ASSERT_NE(found, nullptr) << "no button " << button;
    EXPECT_TRUE(found->Click()) << button << " took no click";
}

} // namespace ConsoleTests
