/*
 * Checks that graph asset files load into the declarations they contain, and that malformed ones
 * are refused with an error that points at the place. The fixture wraps a test's "fields" text in
 * a complete asset file inside a temporary folder, loads it through an AssetDatabase and remembers
 * the display path that errors and warnings must carry. Most malformed cases are rows of a table
 * run by one parameterized test; a syntax error and an unknown field have tests of their own,
 * because the first is checked for the file name alone and the second gives just a warning.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/Node.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LogType.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace BehaviorTests;

namespace {

const char* const GraphPath = "Behavior/Graph.asset.json";

class GraphFiles : public ::testing::Test {
protected:
    // Node and variable types are looked up by name while a file loads, so they have to be
    // registered before Load.
    void SetUp() override { RegisterTestTypes(); }

    std::shared_ptr<BehaviorGraph> Load(const std::string& fields) {
        // The text is inserted as it is, so broken JSON in it makes the whole file broken, and
        // JSON paths in errors begin with /fields.
        folder.Write(GraphPath, R"({"type": "Engine.BehaviorGraph", "fields": )" + fields + "}");
        auto database = std::make_shared<AssetDatabase>(folder.Path());
        // Set before loading because Load may throw, and the tests then compare the error with
        // this path.
        display = database->DisplayPath(GraphPath);
        return database->Load<BehaviorGraph>(GraphPath);
    }

    TempFolder folder;
    std::string display;
};

TEST_F(GraphFiles, WellFormedGraphLoadsWithItsDeclarations) {
    auto graph = Load(R"({
      "repeat": false,
      "variables": [{"name": "Speed", "type": "float", "value": 3.5},
                    {"name": "Home", "type": "Vector3", "value": [1, 0, 2]},
                    {"name": "Sensor", "type": "BehaviorTests.TestSensor"},
                    {"name": "Enemies", "type": "List<GameObject>"}],
      "root": {"type": "Sequence", "name": "main", "children": [
        {"type": "CompareFloat",
         "fields": {"Variable": {"variable": "Speed"}, "Operator": "Greater", "Value": 1}},
        {"type": "NavigateToLocation", "fields": {"Location": {"variable": "Home"}}}]}
    })");
    // The file gives the graph no name of its own; this is the file name without ".asset.json".
    EXPECT_EQ(graph->name(), "Graph");
    EXPECT_FALSE(graph->repeat());
    // Counts what the file declares. Self is not among the four, although the blackboard created
    // below has it.
    ASSERT_EQ(graph->variables().size(), 4u);
    // Variables keep their order in the file, so index 2 is Sensor, and a component variable
    // reports its registered type name.
    EXPECT_EQ(graph->variables()[2].prototype->TypeText(), "BehaviorTests.TestSensor");
    ASSERT_TRUE(graph->root().has_value());
    EXPECT_EQ(graph->root()->name, "main");
    // Counts direct children; neither of them has children of its own.
    EXPECT_EQ(graph->root()->children.size(), 2u);

    Blackboard blackboard = graph->CreateBlackboard();
    Vector3 home;
    ASSERT_TRUE(blackboard.GetVariableValue("Home", home));
    EXPECT_EQ(home, Vector3(1, 0, 2));
    // The file does not declare this variable, so the graph supplies it when it creates the
    // blackboard.
    EXPECT_NE(blackboard.Find(BehaviorGraph::SelfVariable), nullptr);
}

// One refused graph. "what" labels the case in test output, "fields" is the JSON passed to Load,
// "path" must match the error exactly, and "message" need only occur somewhere in its text. The
// pointers refer to string literals, which live as long as the program, so copying a row is cheap
// and leaves nothing dangling.
struct Malformed {
    const char* what;
    const char* fields;
    const char* path;
    const char* message;
};

// Deriving from the fixture gives the parameterized test Load and display, while its own class
// name keeps it apart from the plain tests, as GoogleTest requires for TEST_P and TEST_F.
class MalformedGraphFile : public GraphFiles, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedGraphFile, IsRefusedNamingTheFileAndTheJsonPath) {
    const Malformed& bad = GetParam();
    try {
        Load(bad.fields);
        // Reached when Load did not throw. FAIL records the failure and returns from the test, so
        // it does not end up in the handler below. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << bad.what << ": loaded";
    } catch (const JsonException& error) {
        EXPECT_EQ(error.File(), display) << bad.what;
        EXPECT_EQ(error.Path(), bad.path) << bad.what << ": " << error.Message();
        // Searching for a part leaves the rest of the wording free to change; the full message is
        // printed when the part is not found.
        EXPECT_NE(error.Message().find(bad.message), std::string::npos)
            << bad.what << ": " << error.Message();
    }
}

// The path points as deep as the fault allows. A bad value is named itself: 'Sprint' gives
// /fields/root/children/0/type. An absent key, or a value that the node as a whole rejects, is
// reported at the enclosing object: a node without "type" gives /fields/root, and so does a repeat
// count of -2. Indices count from 0, so the negative wait in the second child gives children/1,
// and a variable declared twice is reported at its second declaration, variables/1/name. A new row
// needs a path built in the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedGraphFile,
    ::testing::Values(
        Malformed{"unknown node type", R"({"root": {"type": "Sequence", "children": [{"type": "Sprint"}]}})",
                  "/fields/root/children/0/type", "unknown node type 'Sprint'"},
        Malformed{"node without type", R"({"root": {"name": "x"}})", "/fields/root", "needs a \"type\""},
        Malformed{"binding to a missing variable", R"({"root": {"type": "Wait",
                  "fields": {"Duration": {"variable": "Delay"}}}})",
                  "/fields/root/fields/Duration", "no variable 'Delay'"},
        Malformed{"binding to a variable of another type",
                  R"({"variables": [{"name": "Delay", "type": "Vector3"}],
                      "root": {"type": "Wait", "fields": {"Duration": {"variable": "Delay"}}}})",
                  "/fields/root/fields/Duration", "'Delay' is of type Vector3, the field needs float"},
        Malformed{"component field bound to another component type",
                  R"({"variables": [{"name": "Sensor", "type": "BehaviorTests.OtherSensor"}],
                      "root": {"type": "MeasureDistanceAction",
                               "fields": {"Sensor": {"variable": "Sensor"}}}})",
                  "/fields/root/fields/Sensor", "is of type BehaviorTests.OtherSensor"},
        Malformed{"binding without a name",
                  R"({"root": {"type": "Wait", "fields": {"Duration": {"variable": 3}}}})",
                  "/fields/root/fields/Duration/variable", "expected a string"},
        Malformed{"literal of the wrong type",
                  R"({"root": {"type": "Wait", "fields": {"Duration": "soon"}}})",
                  "/fields/root/fields/Duration", "expected a number"},
        Malformed{"unknown operator", R"({"root": {"type": "CompareInt", "fields": {"Operator": "Bigger"}}})",
                  "/fields/root/fields/Operator", "'Bigger' is not a value"},
        Malformed{"repeat with two children",
                  R"({"root": {"type": "Repeat", "children": [{"type": "Wait"}, {"type": "Wait"}]}})",
                  "/fields/root/children", "takes exactly one child, got 2"},
        Malformed{"repeat without a child", R"({"root": {"type": "Repeat"}})", "/fields/root",
                  "takes exactly one child, got none"},
        Malformed{"leaf with children",
                  R"({"root": {"type": "Sequence",
                         "children": [{"type": "Wait", "children": [{"type": "Wait"}]}]}})",
                  "/fields/root/children/0/children", "takes no children"},
        Malformed{"negative wait",
                  R"({"root": {"type": "Sequence", "children": [{"type": "Wait"}, {"type": "Wait",
                      "fields": {"Duration": -1}}]}})",
                  "/fields/root/children/1", "Duration"},
        Malformed{"negative repeat count", R"({"root": {"type": "Repeat", "fields": {"Count": -2},
                  "children": [{"type": "Wait"}]}})",
                  "/fields/root", "Count"},
        Malformed{"ordering a bool", R"({"root": {"type": "CompareBool", "fields": {"Operator": "Less"}}})",
                  "/fields/root", "Equal or NotEqual"},
        Malformed{"variable declared twice",
                  R"({"variables": [{"name": "Speed", "type": "float"}, {"name": "Speed", "type": "int"}]})",
                  "/fields/variables/1/name", "declared twice"},
        Malformed{"unknown variable type", R"({"variables": [{"name": "Speed", "type": "double"}]})",
                  "/fields/variables/0/type", "unknown variable type 'double'"},
        Malformed{"variable value of the wrong type",
                  R"({"variables": [{"name": "Home", "type": "Vector3", "value": true}]})",
                  "/fields/variables/0/value", "expected"},
        Malformed{"object value in a graph asset",
                  R"({"variables": [{"name": "Target", "type": "GameObject", "value": 5}]})",
                  "/fields/variables/0/value", "cannot be given objects here"},
        Malformed{"object literal in a node field",
                  R"({"root": {"type": "NavigateToTarget", "fields": {"Target": 3}}})",
                  "/fields/root/fields/Target", "takes a binding"},
        Malformed{"Self of another type", R"({"variables": [{"name": "Self", "type": "float"}]})",
                  "/fields/variables/0/type", "must be a GameObject"},
        Malformed{"variable without a name", R"({"variables": [{"type": "float"}]})", "/fields/variables/0",
                  "needs a \"name\""}));

TEST_F(GraphFiles, SyntaxErrorNamesTheFile) {
    try {
        // The comma before the closing brace is not valid JSON. The text cannot be parsed into a
        // tree, so there is no node to point at, and the test asks just for the file's display
        // path.
        Load(R"({"root": {"type": "Wait",}})");
        FAIL() << "loaded";
    } catch (const JsonException& error) {
        EXPECT_NE(std::string(error.what()).find(display), std::string::npos) << error.what();
    }
}

TEST_F(GraphFiles, UnknownNodeFieldIsIgnoredWithAWarningNamingItsPath) {
    // The warning is logged while the file loads, so the capture has to be in place before Load.
    auto log = LogCapture::Install();
    // "Duraton" lacks one letter of Duration. An unknown key does not stop the load, so the graph
    // comes back with a Wait node that was given no Duration.
    auto graph = Load(R"({"root": {"type": "Wait", "fields": {"Duraton": 2}}})");
    log->Uninstall();
    EXPECT_NE(graph, nullptr);
    // Load has filled in display by now; building the expected text any earlier would leave the
    // file out of it.
    EXPECT_TRUE(log->Contains(LogType::Warning, display +
                                                    ": /fields/root/fields/Duraton: the node type 'Wait' has "
                                                    "no field 'Duraton'; ignored"));
}

} // namespace
