#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Web {

// gzip over zlib. Compress uses the default level and writes the gzip trailer; Inflate gives the data of
// every member of a whole gzip stream, and none for data that is not one (cut, damaged, trailing bytes).
std::string GzipCompress(std::string_view data);
std::optional<std::string> GzipInflate(std::string_view data);

} // namespace Engine::Web
