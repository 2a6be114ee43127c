/*
 * Checks that copied text can be read back and that ending one runtime clears it, so the next
 * starts with an empty clipboard.
 */
#include "engine/core/Clipboard.h"
#include "engine/core/EngineRuntime.h"

#include <gtest/gtest.h>

TEST(Clipboard, KeepsTheCopiedTextUntilTheRuntimeEnds) {
    {
        Engine::EngineRuntime runtime;
        Engine::Clipboard::SetText("user-42");
        EXPECT_EQ(Engine::Clipboard::text(), "user-42");
    }
    Engine::EngineRuntime next;
    EXPECT_EQ(Engine::Clipboard::text(), "");
}
