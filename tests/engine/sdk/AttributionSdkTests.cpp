/*
 * Tests when the attribution SDK sends its first report and what that report carries. A table
 * lists sequences of calls as small functions, and a loop applies them one at a time, comparing
 * the report after every step. The remaining tests cover the record of calls, the started flag and
 * the tie to a running engine.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/AttributionSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using Engine::Sdk::AttributionReport;
using Engine::Sdk::AttributionSdk;

namespace {

// One row of the table. Both vectors are indexed by the same step, so they must have equal length;
// a shorter second one would be read past its end.
struct ReportCase {
    const char* name;
    std::vector<std::function<void(AttributionSdk&)>> steps;
    // The report after each step (none while it waits).
    std::vector<std::optional<AttributionReport>> after;
};

const auto wait = [](bool flag) { return [flag](AttributionSdk& sdk) { sdk.waitForCustomerUserId(flag); }; };
const auto id = [](std::string value) { return [value](AttributionSdk& sdk) { sdk.setCustomerUserId(value); }; };
// Used as a step itself, whereas wait, id and carrying are called with a value to make one.
const auto start = [](AttributionSdk& sdk) { sdk.startSDK(); };
// No report yet. This differs from withoutId, which is a report that was sent and has an empty id.
const std::optional<AttributionReport> none;
const std::optional<AttributionReport> withoutId = AttributionReport{std::nullopt};
const auto carrying = [](std::string value) { return std::optional<AttributionReport>(AttributionReport{value}); };

TEST(AttributionSdk, TheFirstReportLeavesOnceNothingHoldsIt) {
    const ReportCase cases[] = {
        {"no hold", {start}, {withoutId}},
        {"id before start", {wait(true), id("u-1"), start}, {none, none, carrying("u-1")}},
        {"id after start", {wait(true), start, id("u-1")}, {none, none, carrying("u-1")}},
        {"hold released", {wait(true), start, wait(false)}, {none, none, withoutId}},
        {"only the first report", {start, id("u-2"), start}, {withoutId, withoutId, withoutId}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime per row gives each case an SDK with no reports and no hold from the row
        // before.
        Engine::EngineRuntime runtime;
        AttributionSdk& sdk = AttributionSdk::Current();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i](sdk);
            std::optional<AttributionReport> report;
            if (!sdk.Reports().empty())
                report = sdk.Reports().front();
            EXPECT_EQ(report, c.after[i]) << "after step " << i;
            // Catches a second report, which comparing only the front would miss. In the last row
            // neither the late id nor the second start adds or alters one.
            EXPECT_LE(sdk.Reports().size(), 1u);
        }
    }
}

TEST(AttributionSdk, RecordsEveryCallAndTheStartedFlag) {
    Engine::EngineRuntime runtime;
    AttributionSdk& sdk = AttributionSdk::Current();
    sdk.initSDK("key", "app");
    sdk.setIsDebug(false);
    // initSDK alone does not set this flag; it turns true with startSDK.
    EXPECT_FALSE(sdk.isInit());
    sdk.startSDK();

    EXPECT_TRUE(sdk.isInit());
    ASSERT_EQ(sdk.Calls().size(), 3u);
    EXPECT_EQ(sdk.Calls()[0].ToString(), "initSDK(key, app)");
    // Booleans are written with a capital letter in the recorded text.
    EXPECT_EQ(sdk.Calls()[1].ToString(), "setIsDebug(False)");
    EXPECT_EQ(sdk.Calls()[2].ToString(), "startSDK()");
}

TEST(AttributionSdk, StateLastsForTheRuntime) {
    {
        Engine::EngineRuntime runtime;
        AttributionSdk::Current().startSDK();
        EXPECT_TRUE(AttributionSdk::Current().isInit());
    }
    Engine::EngineRuntime next;
    EXPECT_FALSE(AttributionSdk::Current().isInit());
    EXPECT_TRUE(AttributionSdk::Current().Calls().empty());
}

TEST(AttributionSdk, NeedsARunningEngine) {
    // No runtime is created in this test, so Current() has nothing to belong to and throws.
    EXPECT_THROW(AttributionSdk::Current(), Engine::InvalidOperationException);
}

} // namespace
