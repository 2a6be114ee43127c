#include "packages/network-client/Runtime/MessageHandlers/CredentialMask.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using Kelmora::NetworkClient::MessageHandlers::CredentialMask::MaskTokens;

namespace {

struct MaskCase {
    const char* name;
    const char* text;
    const char* masked;
};

void PrintTo(const MaskCase& c, std::ostream* out) {
    *out << c.name;
}

class MaskTokensTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskTokensTest, MasksEveryTokenValueWhole) {
    EXPECT_EQ(MaskTokens(GetParam().text), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MaskTokensTest,
    testing::Values(MaskCase{"Quoted", R"({"auth":"abc","n":1})", R"({"auth":"***","n":1})"},
                    MaskCase{"Bare", R"({"auth" : 12, "n":1})", R"({"auth" : "***", "n":1})"},
                    MaskCase{"Escaped", R"({"auth":"a\"b","n":1})", R"({"auth":"***","n":1})"},
                    MaskCase{"CutQuoted", R"({"access_token":"cut)", R"({"access_token":"***")"},
                    // A nested value goes whole: its members and items are credentials too.
                    MaskCase{"Array", R"({"auth":["a","secret"],"n":1})", R"({"auth":"***","n":1})"},
                    MaskCase{"Object", R"({"auth":{"k":"s","j":2},"n":1})", R"({"auth":"***","n":1})"},
                    MaskCase{"DeepWithBracketsInTexts", R"({"refresh_token":{"a":["}",{"b":"]"}],"c":3}})",
                             R"({"refresh_token":"***"})"},
                    MaskCase{"CutNested", R"({"auth":[{"x":1},)", R"({"auth":"***")"},
                    MaskCase{"NameNotAMember", R"(["auth", 1])", R"(["auth", 1])"},
                    // The refresh service takes the bare refresh token as its body.
                    MaskCase{"BareToken", "eyJhbGciOi.eyJzdWIiOi.c2lnbmF0dXJl", "***"},
                    MaskCase{"QuotedBareToken", R"( "eyJhbGciOi.eyJzdWIiOi.c2lnbmF0dXJl" )", "***"},
                    MaskCase{"TwoPartsIsNoToken", "version.1", "version.1"},
                    MaskCase{"EmptyPartIsNoToken", "a..b", "a..b"},
                    MaskCase{"SentenceIsNoToken", "see a.b.c now", "see a.b.c now"}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

} // namespace
