#include "packages/network-client/Runtime/MessageHandlers/CredentialMask.h"

#include <gtest/gtest.h>

#include <string>

using Kelmora::NetworkClient::MessageHandlers::CredentialMask::MaskTokens;

namespace {

struct MaskCase {
    const char* text;
    const char* masked;
};

class MaskTokensTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskTokensTest, MasksEveryTokenValueWhole) {
    EXPECT_EQ(MaskTokens(GetParam().text), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MaskTokensTest,
    testing::Values(MaskCase{R"({"auth":"abc","n":1})", R"({"auth":"***","n":1})"},
                    MaskCase{R"({"auth" : 12, "n":1})", R"({"auth" : "***", "n":1})"},
                    MaskCase{R"({"auth":"a\"b","n":1})", R"({"auth":"***","n":1})"},
                    MaskCase{R"({"access_token":"cut)", R"({"access_token":"***")"},
                    // A nested value goes whole: its members and items are credentials too.
                    MaskCase{R"({"auth":["a","secret"],"n":1})", R"({"auth":"***","n":1})"},
                    MaskCase{R"({"auth":{"k":"s","j":2},"n":1})", R"({"auth":"***","n":1})"},
                    MaskCase{R"({"refresh_token":{"a":["}",{"b":"]"}],"c":3}})", R"({"refresh_token":"***"})"},
                    MaskCase{R"({"auth":[{"x":1},)", R"({"auth":"***")"},
                    MaskCase{R"(["auth", 1])", R"(["auth", 1])"}));

} // namespace
