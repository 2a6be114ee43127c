#pragma once

#include "engine/assets/Fwd.h"
#include "engine/assets/LayerDefinition.h"
#include "engine/core/ApplicationFacts.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The project's settings asset, <assets>/ProjectSettings.json: the first scene, the application and
// device facts the platform would report, the screen's pixel size (1080 x 1920 unless given) and the
// names of user layers.
//
//   {"type": "Engine.ProjectSettings",
//    "fields": {"firstScene": "Demo", "productName": "Arena", "version": "0.1.0",
//               "screenWidth": 1080, "screenHeight": 1920,
//               "layers": [{"index": 8, "name": "Units"}]}}
class ProjectSettings final : public ScriptableObject {
public:
    static constexpr const char* FileName = "ProjectSettings.json";

    std::string firstScene;
    std::string deviceUniqueIdentifier = ApplicationFacts{}.deviceUniqueIdentifier;
    std::string deviceName = ApplicationFacts{}.deviceName;
    std::string deviceModel = ApplicationFacts{}.deviceModel;
    std::string installerName = ApplicationFacts{}.installerName;
    std::string systemLanguage = ApplicationFacts{}.systemLanguage;
    std::string graphicsDeviceName = ApplicationFacts{}.graphicsDeviceName;
    std::string productName = ApplicationFacts{}.productName;
    std::string companyName = ApplicationFacts{}.companyName;
    std::string version = ApplicationFacts{}.version;
    std::string platform = ApplicationFacts{}.platform;
    std::string osVersion = ApplicationFacts{}.osVersion;
    std::string locale = ApplicationFacts{}.locale;
    std::string identifier = ApplicationFacts{}.identifier;
    std::string engineVersion = ApplicationFacts{}.engineVersion;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::vector<LayerDefinition> layers;

    // Loads <assets>/ProjectSettings.json and checks it: a first scene is named, the screen is at least
    // 1 x 1 pixels, layers are user layers (not built-in, 0..31), each named once. Throws FileNotFoundException or JsonException
    // naming the file and the JSON path.
    static std::shared_ptr<ProjectSettings> Load(AssetDatabase& database);

    ApplicationFacts Facts() const;
    // LayerMask::SetLayerName for each entry (see Load for what is accepted).
    void ApplyLayerNames() const;

    static void Describe(TypeDescription<ProjectSettings>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::ProjectSettings, "Engine.ProjectSettings")
