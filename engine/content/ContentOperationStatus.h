/*
 * Lists an operation's outcomes; None means not finished yet.
 */
#pragma once

namespace Engine::Content {

enum class ContentOperationStatus { None, Succeeded, Failed };

} // namespace Engine::Content
