#include "engine/web/Gzip.h"

#include "engine/core/Exceptions.h"

#include <zlib.h>

namespace Engine::Web {

namespace {
// 15 window bits plus 16: a gzip header and trailer instead of zlib's.
constexpr int GzipWindowBits = 15 + 16;
constexpr std::size_t ChunkSize = 16 * 1024;
} // namespace

std::string GzipCompress(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationException("zlib could not start a gzip stream.");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        char chunk[ChunkSize];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = deflate(&stream, Z_FINISH);
        out.append(chunk, sizeof chunk - stream.avail_out);
    }
    deflateEnd(&stream);
    return out;
}

std::optional<std::string> GzipInflate(std::string_view data) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        char chunk[ChunkSize];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
        // A gzip stream may hold several members one after another; bytes after a member must start the
        // next, so trailing bytes that are no whole member refuse the stream.
        if (status == Z_STREAM_END && stream.avail_in > 0)
            status = inflateReset(&stream);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

} // namespace Engine::Web
