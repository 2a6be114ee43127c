#pragma once

#include "engine/core/EngineRuntime.h"
#include "packages/addressable-assets/Runtime/Logging/AddressableDownloadStatistic.h"
#include "packages/addressable-assets/Runtime/Logging/IAddressableLogger.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AddressableTests {

// Every line the package writes, in order; statistic lines as "<message> <json>".
class RecordingLogger : public Kelmora::AddressableAssets::Logging::IAddressableLogger {
public:
    void LogDownloadStatistic(const std::string& message,
                              const Kelmora::AddressableAssets::Logging::AddressableDownloadStatistic& statistic) override {
        lines.push_back(message + " " + statistic.ToJson());
        times.push_back(Engine::EngineRuntime::Current()->Clock().Now());
    }
    void Log(const std::string& message) override { lines.push_back(message); }
    void LogError(const std::string& message) override { lines.push_back("error: " + message); }

    // The index of the first line starting with `prefix`, or -1.
    int IndexOf(const std::string& prefix) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<std::string> lines;
    std::vector<double> times;
};

// A fresh engine on a manual clock (unobserved failures collected) and a recording content logger.
class AddressableTest : public TaskTest {
protected:
    void Frames(int count, double delta = 0.1) { runtime->RunFrames(count, delta); }

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};

} // namespace AddressableTests
