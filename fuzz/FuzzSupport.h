#pragma once

// Shared by the libFuzzer harnesses: a quiet engine log, a scratch folder per process, and the rule
// every harness checks — a reader of outside input fails only with the project's exception family.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Fuzz {

// Call once from LLVMFuzzerInitialize or the first input: a log handler that drops every line (a
// fuzzer feeds millions of inputs), and the scratch folder.
void Start();

// A folder of this process, emptied by Reset() before each input.
const std::filesystem::path& Scratch();
void ResetScratch();

// Runs `read`. An Engine::Exception is the clean refusal and is swallowed; anything else escaping
// (a raw library error, std::exception) is a finding and aborts with its text.
void ExpectCleanRefusal(const std::function<void()>& read);

// Aborts with `what` when `holds` is false: a broken invariant is a finding.
void Expect(bool holds, std::string_view what);

std::string Text(const std::uint8_t* data, std::size_t size);

// Writes `bytes` to `file`, creating its folder.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace Fuzz
