/*
 * Holds one process-wide list of playbacks, which sources append to and callers read by reference.
 */
#include "engine/audio/AudioPlayback.h"

#include "engine/core/EngineRuntime.h"

#include <utility>

namespace Engine {

namespace {

std::vector<AudioPlayback>& List() {
    static std::vector<AudioPlayback> started;
    return started;
}

} // namespace

const std::vector<AudioPlayback>& AudioPlaybacks::Started() {
    return List();
}

void AudioPlaybacks::Clear() {
    List().clear();
}

void AudioPlaybacks::Record(AudioPlayback playback) {
    // An empty list means no entry has booked its clearing yet, so the first one does.
    if (List().empty() && EngineRuntime::Current() != nullptr)
        EngineRuntime::AtShutdown([] { Clear(); });
    List().push_back(std::move(playback));
}

} // namespace Engine
