/*
 * Takes the program from command line to exit code. Run parses the options and then calls Boot,
 * which registers types, loads the project settings, builds the engine, connects assets, content
 * and input, loads the first scene and enters the frame loop. Errors travel up as exceptions, and
 * Run alone turns them into a message and a code. The order of the locals in Boot matters, because
 * they are destroyed in reverse.
 */
#include "apps/arena/ArenaBoot.h"

#include "apps/arena/ArenaOptions.h"
#include "apps/arena/ConsoleScene.h"
#include "apps/arena/ArenaTypes.h"
#include "apps/arena/CrashReportEcho.h"
#include "apps/arena/ScreenTrace.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/camera/Screen.h"
#include "engine/content/ContentOptions.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/RealClock.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

namespace Arena {

namespace {

// "file: /json/path: message" from a JsonException, whose Message() carries " Path: ... File: ..." at its
// end.
std::string DescribeContentError(const Engine::JsonException& error) {
    // Rebuilds the tail the message is expected to end with and cuts it off, so the place is not
    // printed twice. For example "bad value Path: /fields/x File: a.json" becomes "a.json:
    // /fields/x: bad value". A message with another ending is kept whole.
    std::string suffix;
    if (!error.Path().empty())
        suffix += " Path: " + error.Path();
    if (!error.File().empty())
        suffix += " File: " + error.File();
    std::string message = error.Message();
    // The size test comes first because the subtraction is unsigned and would wrap around for a
    // message shorter than the suffix.
    if (message.size() >= suffix.size() &&
        message.compare(message.size() - suffix.size(), suffix.size(), suffix) == 0)
        message.resize(message.size() - suffix.size());
    std::string where;
    if (!error.File().empty())
        where += error.File() + ": ";
    if (!error.Path().empty())
        where += error.Path() + ": ";
    return where + message;
}

// Quit asked, or the --frames or --seconds limit reached (seconds of the runtime's clock since `start`).
bool LimitReached(Engine::EngineRuntime& runtime, const ArenaOptions& options, int frame, double start) {
    if (Engine::Application::quitRequested())
        return true;
    // The count is of frames already run and is tested before the next one, so --frames 0 runs
    // none and --frames 3 stops after the third.
    if (options.frames && frame >= *options.frames)
        return true;
    // The tolerance keeps 60 steps of 1/60 s from falling a hair short of one second.
    return options.seconds && runtime.Clock().Now() - start + 1e-9 >= *options.seconds;
}

// Frames back to back on the manual clock, FastFrameSeconds each.
void RunFastFrames(Engine::EngineRuntime& runtime, const ArenaOptions& options) {
    // The seconds limit is measured from this reading, so time the clock gathered before the loop
    // does not count.
    const double start = runtime.Clock().Now();
    for (int frame = 0; !LimitReached(runtime, options, frame, start); ++frame)
        runtime.RunFrames(1, ArenaOptions::FastFrameSeconds);
}

void RunFrames(Engine::EngineRuntime& runtime, const ArenaOptions& options) {
    if (options.fast) {
        RunFastFrames(runtime, options);
        return;
    }
    using Clock = std::chrono::steady_clock;
    // The shortest time between frame starts, about 16.7 ms at 60 frames per second. Zero stands
    // for no limit and makes the loop skip the waiting.
    const auto frameTime =
        options.fps > 0
            ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / options.fps))
            : Clock::duration::zero();
    const double start = runtime.Clock().Now();
    auto nextFrame = Clock::now();
    for (int frame = 0; !LimitReached(runtime, options, frame, start); ++frame) {
        runtime.RunFrame();
        if (frameTime == Clock::duration::zero())
            continue;
        // The deadline advances from the previous deadline and not from now, so small oversleeps
        // do not add up. With 20 ms frames, a 30 ms frame is 10 ms late and the next starts at
        // once to make it up; a 50 ms frame is 30 ms late, more than one frame, so the schedule
        // restarts from now.
        nextFrame += frameTime;
        const auto now = Clock::now();
        if (nextFrame > now)
            std::this_thread::sleep_until(nextFrame);
        else if (now - nextFrame > frameTime)
            nextFrame = now; // fell behind (a slow frame): do not rush to catch up
    }
}

// What the process-wide asset and layer state must not keep after a run.
class BootState {
public:
    ~BootState() {
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::LayerMask::ResetLayerNames();
    }
};

int Boot(const ArenaOptions& options, std::ostream& out) {
    // Registration goes ahead of the project settings, which are the first asset read here.
    Engine::RegisterAssetTypes();
    Kelmora::Common::CommonTypes::Register();
    Kelmora::GameCamera::GameCameraTypes::Register();
    RegisterArenaTypes();

    // Declared before the runtime and so destroyed after it: the main asset database and the layer
    // names stay in place while the engine shuts down. The clean-up also runs when an exception
    // leaves this function.
    BootState state;
    auto database = std::make_shared<Engine::AssetDatabase>(options.assets);
    std::shared_ptr<Engine::ProjectSettings> settings = Engine::ProjectSettings::Load(*database);

    // Read before the engine starts, so a bad script stops the run at once.
    std::shared_ptr<Engine::ScriptedInputSource> script;
    if (options.input)
        script = Engine::ScriptedInputSource::LoadFile(*options.input);

    Engine::EngineOptions engineOptions;
    if (!options.fast)
        engineOptions.clock = std::make_unique<Engine::RealClock>(); // none: the manual clock
    engineOptions.persistentDataPath = options.dataDir;
    // The facts come from the project settings and the runtime takes the options over when it is
    // built, so the settings have to be loaded by now.
    engineOptions.facts = settings->Facts();
    Engine::EngineRuntime runtime(std::move(engineOptions));
    settings->ApplyLayerNames();
    Engine::Screen::SetResolution(settings->screenWidth, settings->screenHeight);
    // The database and the scene source must be in place before the scene lookup and load further
    // down.
    Engine::AssetDatabase::SetMain(database);
    Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    Engine::Content::ContentOptions content = Engine::Content::ContentOptions::Defaults(options.assets);
    if (options.contentUrl)
        content.remoteBaseUrl = *options.contentUrl;
    Engine::Content::ContentSystem::Configure(std::move(content));
    Engine::DI::Contexts::Attach();
    if (script)
        Engine::Input::SetSource(script);
    // Declared after the runtime: both stop writing to `out` before the engine and its crash reporter end.
    std::optional<CrashReportEcho> echo;
    std::optional<ScreenTrace> trace;
    if (!options.quiet) {
        echo.emplace(out);
        trace.emplace(out);
    }

    // Tested before loading so that the error points at the project settings field holding the
    // wrong name. As a JsonException it ends in exit code 2.
    if (!Engine::SceneManager::HasScene(settings->firstScene))
        throw Engine::JsonException(
            "no scene '" + settings->firstScene + "' (no file " + settings->firstScene +
                ".scene.json under " + database->DisplayPath("Scenes") + ")",
            "/fields/firstScene", database->DisplayPath(Engine::ProjectSettings::FileName));
    // Created before the first scene loads and, being declared last, destroyed first, while the
    // runtime is still there.
    std::optional<ConsoleScene> console;
    if (options.console)
        console.emplace();
    Engine::SceneManager::LoadSceneNow(settings->firstScene, Engine::LoadSceneMode::Single);
    RunFrames(runtime, options);
    return 0;
}

} // namespace

int ArenaBoot::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ArenaOptions options;
    try {
        // Only errors from parsing print the usage text; an ArgumentException out of Boot is
        // caught further down and printed without it.
        options = ArenaOptions::Parse(args);
    } catch (const Engine::ArgumentException& bad) {
        err << "arena: " << bad.Message() << "\n" << ArenaOptions::Usage();
        return 2;
    }
    if (options.help) {
        out << ArenaOptions::Usage();
        return 0;
    }
    try {
        return Boot(options, out);
    } catch (const Engine::JsonException& error) {
        err << "arena: " << DescribeContentError(error) << "\n";
        return 2;
    } catch (const Engine::IOException& error) {
        err << "arena: " << error.Message() << "\n";
        return 2;
    } catch (const Engine::ArgumentException& error) {
        // The scene manager's and the asset database's content errors (bad paths, unknown scenes).
        err << "arena: " << error.Message() << "\n";
        return 2;
    } catch (const std::exception& error) {
        // Has to stay the last handler, since it accepts any standard exception and would
        // otherwise hide the ones that lead to code 2.
        err << "arena: " << Engine::DescribeException(error) << "\n";
        return 1;
    }
}

} // namespace Arena
