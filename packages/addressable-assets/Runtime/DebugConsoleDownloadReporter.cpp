/*
 * Writes one fixed line to the debug log per report; the handle and the token are ignored.
 */
#include "packages/addressable-assets/Runtime/DebugConsoleDownloadReporter.h"

#include "engine/core/Debug.h"

namespace Kelmora::AddressableAssets {

void DebugConsoleDownloadReporter::Report(Engine::Content::ContentHandle, Engine::CancellationToken) {
    Engine::Debug::Log("Start reporting..");
}

} // namespace Kelmora::AddressableAssets
