/*
 * Checks events whose calls are stored as a target and a method name and are looked up among the
 * registered methods when the event fires. Recorder components note which method ran and with what
 * value, so the tests can see which registration was chosen. Load takes an event through a prefab
 * file, while CallTo builds the same kind of call in code. Around this the tests cover listeners,
 * type names in files, and targets that have been destroyed.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/PersistentEventOf.h"
#include "engine/ui/PersistentMethods.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Slider.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace PersistentEventOfTests {

// A value an event of a test carries: the generic form beside the slider's float.
struct Score {
    int points = 0;
};

// Records what the file's calls gave it, in order: "-" for a call without argument.
class Recorder : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<Recorder>& type) { (void)type; }
    void Touch() { seen.push_back("-"); }
    // Notes hundredths as a whole number, so 0.25 becomes "f25". The cast cuts off the rest, and
    // the tests pass values that are exact in binary.
    void TakeFloat(float value) { seen.push_back("f" + std::to_string(static_cast<int>(value * 100))); }
    // Takes a float like TakeFloat but leaves another mark, which shows which of the two ran: 0.5
    // gives "half 25" here and "f50" there.
    void Halve(float value) { seen.push_back("half " + std::to_string(static_cast<int>(value * 50))); }
    void TakeBool(bool value) { seen.push_back(value ? "true" : "false"); }
    void TakeScore(const Score& score) { seen.push_back("score " + std::to_string(score.points)); }
    std::vector<std::string> seen;
};

class DerivedRecorder final : public Recorder {
public:
    // Naming Recorder as the base is what ties the two in the type system; the tests call methods
    // registered for Recorder on this type.
    static void Describe(Engine::TypeDescription<DerivedRecorder>& type) { type.Base<Recorder>(); }
};

// A component whose file fills an event carrying a Score.
class ScoreBoard final : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<ScoreBoard>& type) {
        // The name given here is the key under "fields" in the board's file.
        type.Field("onScored", &ScoreBoard::onScored);
    }
    Engine::UI::PersistentEventOf<Score> onScored;
};

} // namespace PersistentEventOfTests

// These names are what the files write under "type". They also appear in the error for an unknown
// method and, for Score, inside the name of the event type.
ENGINE_TYPE_NAME(PersistentEventOfTests::Score, "PersistentEventOfTests.Score")
ENGINE_TYPE_NAME(PersistentEventOfTests::Recorder, "PersistentEventOfTests.Recorder")
ENGINE_TYPE_NAME(PersistentEventOfTests::DerivedRecorder, "PersistentEventOfTests.DerivedRecorder")
ENGINE_TYPE_NAME(PersistentEventOfTests::ScoreBoard, "PersistentEventOfTests.ScoreBoard")

using namespace Engine;
using namespace Engine::UI;
using namespace PersistentEventOfTests;

namespace {

class PersistentEvents : public ::testing::Test {
protected:
    // The members are built before this body runs, so the runtime already exists when types are
    // registered and the scene is made.
    PersistentEvents() {
        RegisterUiTypes();
        TypeRegistry::Register<Recorder, DerivedRecorder, ScoreBoard>();
        SceneManager::CreateScene("Events");
        logs = TestSupport::LogCapture::Install();
    }
    // The body of a destructor runs before the members go, so the capture ends while the runtime
    // is still there.
    ~PersistentEvents() override { logs->Uninstall(); }

    // Writes the text to a file under the runtime's data path, opens a database on that folder and
    // returns a fresh clone of the template. The temporary stream closes with its statement, so
    // the load reads the whole text.
    GameObject* Load(const std::string& name, const std::string& json) {
        const std::filesystem::path root = runtime.PersistentDataPath() / "assets";
        std::filesystem::create_directories(root);
        std::ofstream(root / name) << json;
        database = std::make_shared<AssetDatabase>(root);
        return Instantiate(database->Load<ObjectTemplate>(name));
    }
    // Builds in code what a file states as {"target": 2, "method": "..."}, with a reference to the
    // component in place of the id.
    static PersistentCall CallTo(Component& target, const std::string& method) {
        PersistentCall call;
        call.target = Ref<Component>(&target);
        call.method = method;
        return call;
    }

    // Declared first and therefore destroyed last, after the database and the log capture.
    EngineRuntime runtime;
    std::shared_ptr<AssetDatabase> database;
    std::shared_ptr<TestSupport::LogCapture> logs;
};

} // namespace

TEST_F(PersistentEvents, ASlidersFileCallsGetTheNewValueOrNothingThenItsListenersRun) {
    // Calls find their methods by name, so both must be registered before the slider changes its
    // value.
    PersistentMethods::Register<Recorder>("TakeFloat", &Recorder::TakeFloat);
    PersistentMethods::Register<Recorder>("Touch", &Recorder::Touch);
    GameObject* clone = Load("Slider.prefab.json", R"({"objects": [
      {"id": 1, "name": "Root", "components": [{"type": "PersistentEventOfTests.Recorder", "id": 2}]},
      {"id": 3, "name": "Slider", "parent": 1, "components": [
        {"type": "Engine.UI.Slider", "fields": {"onValueChanged": {"calls": [
          {"target": 2, "method": "TakeFloat"}, {"target": 2, "method": "Touch"},
          {"target": 2, "method": "Missing"}]}}}]}]})");
    auto* recorder = clone->GetComponent<Recorder>();
    auto* slider = clone->GetComponentInChildren<Slider>();
    // The call to "Missing" is loaded like the others. Its name fails when the event fires, and
    // then it costs a logged error, not an exception.
    ASSERT_EQ(slider->onValueChanged().calls().size(), 3u);
    std::size_t seenByListener = 0;
    auto subscription = slider->onValueChanged().Subscribe([&](float) { seenByListener = recorder->seen.size(); });

    slider->SetValue(0.25f);
    // TakeFloat gets the new value and Touch, which takes nothing, is called without it. The
    // listener counted two entries, so it ran after both.
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"f25", "-"}));
    EXPECT_EQ(seenByListener, 2u);
    EXPECT_TRUE(logs->Contains(LogType::Error,
                               "No method 'Missing' that a file may call on PersistentEventOfTests.Recorder."));
    // The value changes but the event does not fire, so the recorder still has its two entries.
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(recorder->seen.size(), 2u);
}

TEST_F(PersistentEvents, ANameGoesToTheMethodTakingTheEventsValueElseToTheOneTakingNothing) {
    // The same name is registered twice, and both methods stay because they take different
    // arguments.
    PersistentMethods::Register<Recorder>("Both", &Recorder::Touch);
    PersistentMethods::Register<Recorder>("Both", &Recorder::TakeFloat);
    PersistentMethods::Register<Recorder>("BoolOnly", &Recorder::TakeBool);
    struct Case {
        const char* method;
        const char* event; // "none", "float" or "bool"
        bool called;
        const char* seen;
    };
    // "Both" with a bool finds no method taking one and falls back to Touch, hence "-". "BoolOnly"
    // has no method without argument to fall back to, so a float or no value finds nothing; the
    // float is not converted.
    const Case cases[] = {
        {"Both", "float", true, "f75"},    {"Both", "none", true, "-"},
        {"Both", "bool", true, "-"},       {"BoolOnly", "bool", true, "true"},
        {"BoolOnly", "float", false, ""},  {"BoolOnly", "none", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " from an event carrying " + c.event);
        // The methods were registered for Recorder, so each row also checks that they are found on
        // a derived type. A new object per row keeps the notes apart.
        auto* recorder = GameObject::Create("Recorder")->AddComponent<DerivedRecorder>();
        const std::string event = c.event;
        // The C++ type of the last argument picks the method, so each kind of event needs its own
        // call here.
        const bool called = event == "float"  ? PersistentMethods::Invoke(*recorder, c.method, 0.75f)
                            : event == "bool" ? PersistentMethods::Invoke(*recorder, c.method, true)
                                              : PersistentMethods::Invoke(*recorder, c.method);
        EXPECT_EQ(called, c.called);
        // A refused call must leave no note at all, so an empty list is expected and not a list
        // holding an empty string.
        const std::vector<std::string> expected = c.called ? std::vector<std::string>{c.seen}
                                                           : std::vector<std::string>{};
        EXPECT_EQ(recorder->seen, expected);
    }
}

TEST_F(PersistentEvents, ReRegisteringANameReplacesOnlyTheMethodOfThatArgument) {
    PersistentMethods::Register<Recorder>("Swap", &Recorder::Touch);
    PersistentMethods::Register<Recorder>("Swap", &Recorder::TakeFloat);
    PersistentMethods::Register<Recorder>("Swap", &Recorder::TakeBool);
    // Halve takes a float like TakeFloat and so takes its place under "Swap". Touch and TakeBool
    // keep theirs, as their arguments differ.
    PersistentMethods::Register<Recorder>("Swap", &Recorder::Halve);
    auto* recorder = GameObject::Create("Recorder")->AddComponent<Recorder>();
    PersistentEventOf<float> floats;
    floats.AddPersistentCall(CallTo(*recorder, "Swap"));
    PersistentEventOf<bool> bools;
    bools.AddPersistentCall(CallTo(*recorder, "Swap"));
    PersistentEvent plain;
    plain.AddPersistentCall(CallTo(*recorder, "Swap"));
    // One name leads to three methods: the float event runs Halve with 0.5 * 50 = 25, the bool
    // event TakeBool, and the plain event Touch.
    floats.Invoke(0.5f);
    bools.Invoke(false);
    plain.Invoke();
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"half 25", "false", "-"}));
}

TEST_F(PersistentEvents, AnEventOfAnyValueTypeLoadsFromAFileUnderItsOwnName) {
    PersistentMethods::Register<Recorder>("TakeScore", &Recorder::TakeScore);
    // The full name puts the argument's full name in brackets. The short one below drops the
    // namespace of the event but keeps that of the argument.
    EXPECT_EQ(FullTypeName<PersistentEventOf<Score>>(), "Engine.UI.PersistentEventOf[PersistentEventOfTests.Score]");
    EXPECT_EQ(FullTypeName<PersistentEventOf<float>>(), "Engine.UI.PersistentEventOf[System.Single]");
    EXPECT_EQ(TypeName<PersistentEventOf<bool>>(), "PersistentEventOf[System.Boolean]");
    // The recorder and the board share one object, and the board's event points at the recorder by
    // id 2. The call is listed twice on purpose: equal calls are not merged, so the score is noted
    // twice.
    GameObject* clone = Load("Board.prefab.json", R"({"objects": [
      {"id": 1, "name": "Board", "components": [
        {"type": "PersistentEventOfTests.DerivedRecorder", "id": 2},
        {"type": "PersistentEventOfTests.ScoreBoard", "fields": {"onScored": {"calls": [
          {"target": 2, "method": "TakeScore"}, {"target": 2, "method": "TakeScore"}]}}}]}]})");
    auto* board = clone->GetComponent<ScoreBoard>();
    auto* recorder = clone->GetComponent<DerivedRecorder>();
    int heard = 0;
    auto subscription = board->onScored.Subscribe([&](Score score) { heard = score.points; });
    board->onScored.Invoke(Score{7});
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"score 7", "score 7"}));
    EXPECT_EQ(heard, 7);
}

TEST_F(PersistentEvents, ACallWhoseTargetIsGoneIsSkipped) {
    PersistentMethods::Register<Recorder>("TakeFloat", &Recorder::TakeFloat);
    GameObject* gone = GameObject::Create("Gone");
    auto* recorder = GameObject::Create("Recorder")->AddComponent<Recorder>();
    PersistentEventOf<float> event;
    event.AddPersistentCall(CallTo(*gone->AddComponent<Recorder>(), "TakeFloat"));
    event.AddPersistentCall(CallTo(*recorder, "TakeFloat"));
    // Destroys the object at once, so the first call's target is already gone when the event
    // fires.
    Object::DestroyImmediate(gone);
    event.Invoke(1.0f);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"f100"}));
    // A missing target is passed over without a log, unlike an unknown method name, and the call
    // after it still runs.
    EXPECT_EQ(logs->Count(LogType::Error), 0);
}
