#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Web {

// gzip over zlib. Compress uses the default level and writes the gzip trailer; Inflate gives none for
// data that is not a whole gzip stream.
std::string GzipCompress(std::string_view data);
std::optional<std::string> GzipInflate(std::string_view data);

} // namespace Engine::Web
