/*
 * Shared support for the asset tests: temporary folders, a log handler that keeps its lines for
 * searching, a journal of component callbacks, and the field descriptions of the test types.
 * RegisterTestTypes hands the main types to the registry, and their Describe functions list each
 * serialised field by name and member.
 */
#include "AssetTestSupport.h"

#include "engine/assets/EnumNames.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

// Stands outside the AssetTests namespace, so the enum and its values are written with their full
// path.
ENGINE_ENUM_NAMES(AssetTests::Mode, {AssetTests::Mode::Idle, "Idle"}, {AssetTests::Mode::Run, "Run"},
                  {AssetTests::Mode::Hide, "Hide"})

namespace AssetTests {

TempFolder::TempFolder() {
    // The process id keeps parallel test processes apart, and the counter keeps folders within one
    // process apart: the first ends in "-0", the next in "-1".
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("asset-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder of this name may remain from an earlier run; its files
    // must not leak into this one.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error-code overload does not throw on a file system error, which matters because an
    // exception leaving a destructor ends the program.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& relative, const std::string& text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line endings as given. The temporary stream closes at the end of the
    // statement, so the text can be read back as soon as Write returns.
    std::ofstream(file, std::ios::binary) << text;
}

// The caller and the log system use the same object, so lines logged later can be searched through
// the returned pointer.
std::shared_ptr<LogCapture> LogCapture::Install() {
    auto capture = std::make_shared<LogCapture>();
    Engine::Debug::SetLogHandler(capture);
    return capture;
}

LogCapture::~LogCapture() = default;

void LogCapture::LogFormat(Engine::LogType logType, const Engine::Object*, std::string_view format,
                           const std::vector<Engine::FormatArg>& args) {
    lines.emplace_back(logType, Engine::FormatArgs(format, args));
}

void LogCapture::LogException(std::exception_ptr exception, const Engine::Object*) {
    // Exceptions are stored as text under their own type, so Contains finds them like any other
    // line.
    lines.emplace_back(Engine::LogType::Exception, Engine::DescribeException(exception));
}

// Type and text must match within the same entry; a hit on each in different lines does not count.
bool LogCapture::Contains(Engine::LogType type, const std::string& part) const {
    for (const auto& [lineType, text] : lines)
        if (lineType == type && text.find(part) != std::string::npos)
            return true;
    return false;
}

std::vector<std::string>& Events() {
    // Built at the first call and shared by the whole process, so entries stay until someone
    // clears them.
    static std::vector<std::string> events;
    return events;
}

void RegisterTestTypes() {
    // Waypoint and Mover are described below but not listed here; Mover comes in as the base of
    // Chaser.
    Engine::TypeRegistry::Register<AllFieldsSettings, OtherSettings, SecretSettings, Chaser, Marker>();
}

void Waypoint::Describe(Engine::TypeDescription<Waypoint>& type) {
    type.Field("point", &Waypoint::point).Field("wait", &Waypoint::wait).Field("label", &Waypoint::label);
}

void OtherSettings::Describe(Engine::TypeDescription<OtherSettings>& type) {
    type.Field("level", &OtherSettings::level).Field("next", &OtherSettings::next);
}

void AllFieldsSettings::Describe(Engine::TypeDescription<AllFieldsSettings>& type) {
    using S = AllFieldsSettings;
    // FormerName applies to the field just before it, so "count" is an older name of "i".
    type.Base<Engine::ScriptableObject>()
        .Field("flag", &S::flag)
        .Field("i8", &S::i8)
        .Field("u16", &S::u16)
        .Field("i", &S::i)
        .FormerName("count")
        .Field("u32", &S::u32)
        .Field("i64", &S::i64)
        .Field("u64", &S::u64)
        .Field("f", &S::f)
        .Field("d", &S::d)
        .Field("s", &S::s)
        .Field("mode", &S::mode)
        .Field("raw", &S::raw)
        .Field("v2", &S::v2)
        .Field("v3", &S::v3)
        .Field("v4", &S::v4)
        .Field("q", &S::q)
        .Field("color", &S::color)
        .Field("rect", &S::rect)
        .Field("bounds", &S::bounds)
        .Field("mask", &S::mask)
        .Field("curve", &S::curve)
        .Field("numbers", &S::numbers)
        .Field("flags", &S::flags)
        .Field("path", &S::path)
        .Field("maybe", &S::maybe)
        .Field("maybeWaypoint", &S::maybeWaypoint)
        .Field("other", &S::other);
}

// A free function instead of a static member, the other way to describe a type. Argument-dependent
// lookup can find it through the type given to TypeDescription.
void Describe(Engine::TypeDescription<SecretSettings>& type) {
    type.Field("code", &SecretSettings::code);
}

void Mover::Describe(Engine::TypeDescription<Mover>& type) {
    type.Field("speed", &Mover::speed);
}

void Chaser::Awake() {
    // Keeps the value as it was at this moment, so a test can tell whether injection came before
    // Awake.
    injectedAtAwake = injected;
    Events().push_back("Awake " + gameObject().name());
}

void Chaser::OnEnable() {
    Events().push_back("OnEnable " + gameObject().name());
}

void Chaser::Describe(Engine::TypeDescription<Chaser>& type) {
    // Brings in the fields of Mover, so "speed" is not repeated. Further down, "wolves" is the
    // older name of "pack".
    type.Base<Mover>()
        .Field("target", &Chaser::target)
        .Field("anchor", &Chaser::anchor)
        .Field("home", &Chaser::home)
        .Field("pack", &Chaser::pack)
        .FormerName("wolves")
        .Field("settings", &Chaser::settings);
}

void Marker::Describe(Engine::TypeDescription<Marker>& type) {
    type.Field("note", &Marker::note);
}

} // namespace AssetTests
