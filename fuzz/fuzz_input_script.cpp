// Input scripts (a file given on the command line): read and played back for a few frames, or refused
// with the project's JSON error.

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTypes.h"

#include "engine/core/EngineRuntime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    Fuzz::RegisterEngineTypes();
    const auto file = Fuzz::Scratch() / "Script.input.json";
    Fuzz::WriteFile(file, Fuzz::Text(data, size));
    std::shared_ptr<Engine::ScriptedInputSource> source;
    Fuzz::ExpectCleanRefusal([&] { source = Engine::ScriptedInputSource::LoadFile(file); });
    if (!source)
        return 0;
    Engine::EngineRuntime runtime;
    Fuzz::ExpectCleanRefusal([&] {
        Engine::Input::SetSource(source);
        runtime.RunFrames(10, 0.5);
        Engine::Input::SetSource(nullptr);
    });
    return 0;
}
