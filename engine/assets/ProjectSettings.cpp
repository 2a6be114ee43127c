/*
 * Loads the project settings asset, checks the rules its field types cannot express, and hands the
 * values on. Describe gives the generic asset loader the JSON keys; Load then checks the filled
 * object and stops at the first fault. ApplyLayerNames relies on those checks and writes to the
 * names held by LayerMask, while Facts only copies.
 */
#include "engine/assets/ProjectSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/LayerMask.h"

#include <set>
#include <utility>

namespace Engine {

namespace {

// The engine's fixed layers: Default, TransparentFX, Ignore Raycast, Water, UI.
bool IsBuiltIn(int layer) {
    // Layer 3 is not in the list, so a project may name it just like 8 to 31.
    return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5;
}

} // namespace

void ProjectSettings::Describe(TypeDescription<ProjectSettings>& type) {
    // These strings are the file format. A key renamed here without FormerName makes existing
    // files lose that value with only a warning, and a key missing from a file leaves the member's
    // default.
    type.Field("firstScene", &ProjectSettings::firstScene)
        .Field("deviceUniqueIdentifier", &ProjectSettings::deviceUniqueIdentifier)
        .Field("deviceName", &ProjectSettings::deviceName)
        .Field("deviceModel", &ProjectSettings::deviceModel)
        .Field("installerName", &ProjectSettings::installerName)
        .Field("systemLanguage", &ProjectSettings::systemLanguage)
        .Field("graphicsDeviceName", &ProjectSettings::graphicsDeviceName)
        .Field("productName", &ProjectSettings::productName)
        .Field("companyName", &ProjectSettings::companyName)
        .Field("version", &ProjectSettings::version)
        .Field("platform", &ProjectSettings::platform)
        .Field("osVersion", &ProjectSettings::osVersion)
        .Field("locale", &ProjectSettings::locale)
        .Field("identifier", &ProjectSettings::identifier)
        .Field("engineVersion", &ProjectSettings::engineVersion)
        .Field("screenWidth", &ProjectSettings::screenWidth)
        .Field("screenHeight", &ProjectSettings::screenHeight)
        .Field("layers", &ProjectSettings::layers);
}

std::shared_ptr<ProjectSettings> ProjectSettings::Load(AssetDatabase& database) {
    auto settings = database.Load<ProjectSettings>(FileName);
    // The asset is already read, so this reader serves only to report faults. The scopes entered
    // below repeat the file's structure, so that a bad second layer index is reported under
    // fields, layers, 1, index.
    AssetReader reader(database.DisplayPath(FileName));
    auto fields = reader.Enter("fields");
    if (settings->firstScene.empty()) {
        auto scope = reader.Enter("firstScene");
        reader.Fail("the project settings name no first scene");
    }
    for (const auto& [name, pixels] : {std::pair{"screenWidth", settings->screenWidth},
                                       std::pair{"screenHeight", settings->screenHeight}}) {
        if (pixels < 1) {
            auto scope = reader.Enter(name);
            reader.Fail("a screen is at least 1 pixel wide and high, not " + std::to_string(pixels));
        }
    }
    // Holds the non-empty names seen so far; entries with an empty name may repeat.
    std::set<std::string> names;
    for (std::size_t i = 0; i < settings->layers.size(); ++i) {
        const LayerDefinition& layer = settings->layers[i];
        auto layers = reader.Enter("layers");
        auto element = reader.Enter(i);
        // The range is checked first because the index is passed to LayerMask just below.
        if (layer.index < 0 || layer.index >= LayerMask::LayerCount) {
            auto scope = reader.Enter("index");
            reader.Fail("a layer index is a number from 0 to 31, not " + std::to_string(layer.index));
        }
        // A built-in layer may be listed if it keeps its own name: index 4 with the name "Water"
        // passes, index 4 with "Units" fails.
        if (IsBuiltIn(layer.index) && LayerMask::LayerToName(layer.index) != layer.name) {
            auto scope = reader.Enter("index");
            reader.Fail("layer " + std::to_string(layer.index) + " is the built-in layer '" +
                        LayerMask::LayerToName(layer.index) + "'");
        }
        if (!layer.name.empty() && !names.insert(layer.name).second) {
            auto scope = reader.Enter("name");
            reader.Fail("the layer name '" + layer.name + "' is given twice");
        }
    }
    return settings;
}

// Copies the facts only; the first scene, screen size and layers are read from the settings
// themselves. A new fact needs a member, a Field line in Describe and a line here.
ApplicationFacts ProjectSettings::Facts() const {
    ApplicationFacts facts;
    facts.deviceUniqueIdentifier = deviceUniqueIdentifier;
    facts.deviceName = deviceName;
    facts.deviceModel = deviceModel;
    facts.installerName = installerName;
    facts.systemLanguage = systemLanguage;
    facts.graphicsDeviceName = graphicsDeviceName;
    facts.productName = productName;
    facts.companyName = companyName;
    facts.version = version;
    facts.platform = platform;
    facts.osVersion = osVersion;
    facts.locale = locale;
    facts.identifier = identifier;
    facts.engineVersion = engineVersion;
    return facts;
}

void ProjectSettings::ApplyLayerNames() const {
    // Built-in entries are skipped, as Load has already matched their names.
    for (const LayerDefinition& layer : layers)
        if (!IsBuiltIn(layer.index))
            LayerMask::SetLayerName(layer.index, layer.name);
}

} // namespace Engine
