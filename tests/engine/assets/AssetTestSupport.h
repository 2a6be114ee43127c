/*
 * Supplies what the asset tests load into and look at: a throwaway folder for JSON files, a log
 * handler that stores what it receives, and small settings and component types whose fields have
 * known defaults. A test registers the types, writes JSON into a TempFolder, opens an
 * AssetDatabase on its path and compares the loaded fields with those defaults. The strings given
 * through ENGINE_TYPE_NAME tie a "type" entry in that JSON to a C++ type. Events() is one list
 * shared by all tests, so a test that checks it has to clear it first.
 */
#pragma once

// Shared by the asset tests: a temporary assets folder, a log capture and the registered test types.

#include "engine/assets/Fwd.h"
#include "engine/core/Debug.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Color.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Rect.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Math/Vector4.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AssetTests {

// A fresh folder under the system's temporary folder, removed again at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    // Copies are deleted because two objects holding one path would each remove the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes `text` to Path()/relative, creating folders.
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// Collects every log line while alive.
class LogCapture : public Engine::ILogHandler {
public:
    // The caller keeps the returned pointer, so the collected lines stay readable after
    // Debug::ResetLogHandler() has taken the handler out of use.
    static std::shared_ptr<LogCapture> Install();
    ~LogCapture() override;

    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override;
    void LogException(std::exception_ptr exception, const Engine::Object* context) override;

    bool Contains(Engine::LogType type, const std::string& part) const;

    std::vector<std::pair<Engine::LogType, std::string>> lines;
};

// What the test components' hooks did, in order: "Awake Chaser on Hunter", ...
std::vector<std::string>& Events();

// Runs in every fixture's SetUp, so it has to tolerate repeated calls within one process.
void RegisterTestTypes();

// The numbers have gaps, so a mix-up of value and position shows: Run is second in the list but
// has the value 3.
enum class Mode { Idle = 0, Run = 3, Hide = 7 };
// Has no ENGINE_TYPE_NAME, unlike Mode; the test JSON gives it as a number.
enum class Raw : std::uint8_t { A = 1, B = 2 };

struct Waypoint {
    Engine::Vector3 point;
    float wait = 0.5f;
    std::string label = "wp";

    // Memberwise equality lets a test compare a whole vector or optional of waypoints in one step.
    bool operator==(const Waypoint&) const = default;
    static void Describe(Engine::TypeDescription<Waypoint>& type);
};

class OtherSettings : public Engine::ScriptableObject {
public:
    int level = 1;
    // Refers to its own type, so one settings asset can point at another; the malformed cases aim
    // it at a file that does not exist.
    std::shared_ptr<OtherSettings> next;
    static void Describe(Engine::TypeDescription<OtherSettings>& type);
};

// One field of every supported kind, with defaults that differ from the test files' values.
class AllFieldsSettings : public Engine::ScriptableObject {
public:
    bool flag = true;
    std::int8_t i8 = -3;
    std::uint16_t u16 = 7;
    int i = 42;
    std::uint32_t u32 = 5;
    std::int64_t i64 = -9;
    std::uint64_t u64 = 11;
    float f = 1.5f;
    double d = 2.25;
    std::string s = "hello";
    Mode mode = Mode::Idle;
    Raw raw = Raw::A;
    Engine::Vector2 v2{1, 2};
    Engine::Vector3 v3{1, 2, 3};
    Engine::Vector4 v4{1, 2, 3, 4};
    Engine::Quaternion q;
    Engine::Color color{1, 1, 1, 1};
    Engine::Rect rect{0, 0, 1, 1};
    Engine::Bounds bounds;
    Engine::LayerMask mask{1};
    Engine::AnimationCurve curve;
    std::vector<int> numbers{1, 2};
    // std::vector<bool> packs its elements and hands out proxies instead of bool&, so list code
    // that binds a reference to an element needs another way here.
    std::vector<bool> flags;
    std::vector<Waypoint> path;
    std::optional<int> maybe;
    std::optional<Waypoint> maybeWaypoint;
    std::shared_ptr<OtherSettings> other;

    static void Describe(Engine::TypeDescription<AllFieldsSettings>& type);
};

// Fields kept private, described by a befriended free function.
class SecretSettings : public Engine::ScriptableObject {
public:
    int Code() const { return code; }

private:
    friend void Describe(Engine::TypeDescription<SecretSettings>& type);
    int code = 1;
};
// The friend declaration alone is found only by argument-dependent lookup; this one makes the
// function visible to ordinary lookup too.
void Describe(Engine::TypeDescription<SecretSettings>& type);

class Mover : public Engine::MonoBehaviour {
public:
    float speed = 1.0f;
    static void Describe(Engine::TypeDescription<Mover>& type);
};

// Extends Mover's description; records its hooks in Events().
class Chaser : public Mover {
public:
    Engine::Ref<Chaser> target;
    // The pack template gives this as an object's id, and it resolves to that object's transform.
    Engine::Ref<Engine::Transform> anchor;
    Engine::Ref<Engine::GameObject> home;
    std::vector<Engine::Ref<Chaser>> pack;
    std::shared_ptr<OtherSettings> settings;
    // Set by a test from the callback that runs before Awake; injectedAtAwake is then checked to
    // prove that order.
    bool injected = false;
    bool injectedAtAwake = false;

    void Awake() override;
    void OnEnable() override;
    static void Describe(Engine::TypeDescription<Chaser>& type);
};

class Marker : public Engine::MonoBehaviour {
public:
    std::string note;
    static void Describe(Engine::TypeDescription<Marker>& type);
};

} // namespace AssetTests

ENGINE_TYPE_NAME(AssetTests::Mode, "AssetTests.Mode")
ENGINE_TYPE_NAME(AssetTests::Waypoint, "AssetTests.Waypoint")
ENGINE_TYPE_NAME(AssetTests::OtherSettings, "AssetTests.OtherSettings")
ENGINE_TYPE_NAME(AssetTests::AllFieldsSettings, "AssetTests.AllFieldsSettings")
ENGINE_TYPE_NAME(AssetTests::SecretSettings, "AssetTests.SecretSettings")
ENGINE_TYPE_NAME(AssetTests::Mover, "AssetTests.Mover")
ENGINE_TYPE_NAME(AssetTests::Chaser, "AssetTests.Chaser")
ENGINE_TYPE_NAME(AssetTests::Marker, "AssetTests.Marker")
