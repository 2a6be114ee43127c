// Behaviour graphs are content: a graph nested thousands of levels deep, or a number the JSON library
// cannot hold, is a JSON error naming the file, never a stack overflow or a raw library error.

#include "engine/assets/AssetDatabase.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/core/Exceptions.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace BehaviorTests;

namespace {

// `depth` Repeat nodes, each holding the next, around a Wait.
std::string NestedNodes(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"type": "Repeat", "children": [)";
    text += R"({"type": "Wait", "fields": {"Duration": 1}})";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text;
}

void ExpectRefused(const std::string& root, const std::string& part) {
    RegisterTestTypes();
    TempFolder folder;
    folder.Write("Graph.asset.json", R"({"type": "Engine.BehaviorGraph", "fields": {"root": )" + root + "}}");
    auto database = std::make_shared<AssetDatabase>(folder.Path());
    try {
        database->Load<BehaviorGraph>("Graph.asset.json");
        FAIL() << "no exception";
    } catch (const JsonException& error) {
        EXPECT_NE(error.Message().find(part), std::string::npos) << error.Message();
        EXPECT_NE(error.File().find("Graph.asset.json"), std::string::npos) << error.File();
    }
}

TEST(GraphNesting, ThousandsOfNestedNodesAreAJsonError) {
    ExpectRefused(NestedNodes(3100), "deeper than 128 levels");
}

TEST(GraphNesting, ThousandsOfNestedArraysInANodeFieldAreAJsonError) {
    ExpectRefused(R"({"type": "Wait", "fields": {"Duration": )" + std::string(8200, '[') + std::string(8200, ']') + "}}",
                  "deeper than 128 levels");
}

TEST(GraphNesting, ANumberBeyondADoubleIsAJsonError) {
    ExpectRefused(R"({"type": "Wait", "fields": {"Duration": 1e999}})", "number overflow");
}

TEST(GraphNesting, ModestNestingStillLoads) {
    RegisterTestTypes();
    TempFolder folder;
    folder.Write("Graph.asset.json",
                 R"({"type": "Engine.BehaviorGraph", "fields": {"root": )" + NestedNodes(20) + "}}");
    auto database = std::make_shared<AssetDatabase>(folder.Path());
    auto graph = database->Load<BehaviorGraph>("Graph.asset.json");
    ASSERT_TRUE(graph->root().has_value());
    EXPECT_EQ(graph->root()->children.size(), 1u);
}

} // namespace
