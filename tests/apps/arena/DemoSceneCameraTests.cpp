#include "apps/arena/ArenaBoot.h"
#include "engine/core/LogType.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The first scene on a fresh data folder: the camera installer's child container starts, finds no
// stored graphics mode and applies the high one.
TEST(DemoScene, AFreshRunLogsTheHighGraphicsMode) {
    TestSupport::TempFolder data;
    auto log = TestSupport::LogCapture::Install();
    std::ostringstream out;
    std::ostringstream err;
    const int code = Arena::ArenaBoot::Run({"--assets", std::string(KELMORA_SOURCE_DIR) + "/assets", "--frames",
                                            "3", "--fps", "0", "--data-dir", data.Path().string()},
                                           out, err);
    log->Uninstall();
    ASSERT_EQ(code, 0) << err.str();

    std::vector<std::string> fidelity;
    // The graphics lines only: the scene's other services (heartbeat, backend, analytics) log too.
    for (const auto& [type, text] : log->lines)
        if (type == Engine::LogType::Log &&
            (text.find("GraphicsFidelity") != std::string::npos || text.find("FidelityMode") != std::string::npos ||
             text.find("FPS") != std::string::npos || text.find("quality settings") != std::string::npos))
            fidelity.push_back(text);
    const std::vector<std::string> expected{
        "No file " + (data.Path() / "data_GraphicsFidelityModeData.dat").string(),
        "SwitchFidelityMode is low <b>False</b>", "Application target FPS set to <b>60</b>",
        "Switched quality settings to high. QualitySettings name <b>High</b>"};
    EXPECT_EQ(fidelity, expected);
    EXPECT_EQ(log->Count(Engine::LogType::Warning) + log->Count(Engine::LogType::Error) +
                  log->Count(Engine::LogType::Exception),
              0);
}
