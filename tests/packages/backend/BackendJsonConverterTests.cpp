#include "engine/core/Exceptions.h"
#include "packages/backend/Runtime/BackendJsonConverter.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kelmora::Backend;

// Every reply body the JSON library refuses is a JsonException, whatever the library's own error.
TEST(BackendJsonConverter, MalformedRepliesAreJsonExceptions) {
    BackendJsonConverter converter;
    for (const std::string body : {"{\"expires_in\":", "{\"expires_in\":1e999}", "[-1e400]", "nul", "{} {}"})
        EXPECT_THROW(converter.Deserialize(body), Engine::JsonException) << body;
    EXPECT_TRUE(converter.Deserialize("").is_null());
    EXPECT_EQ(converter.Deserialize("{\"expires_in\":1e300}")["expires_in"].get<double>(), 1e300);
}
