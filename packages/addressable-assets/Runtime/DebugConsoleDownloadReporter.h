#pragma once

#include "packages/addressable-assets/Runtime/IDownloadReport.h"

namespace Kelmora::AddressableAssets {

// A download report for the debug console: writes "Start reporting.." on every call.
class DebugConsoleDownloadReporter : public IDownloadReport {
public:
    void Report(Engine::Content::ContentHandle handle, Engine::CancellationToken token) override;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::DebugConsoleDownloadReporter,
                 "Kelmora.AddressableAssets.DebugConsoleDownloadReporter")
