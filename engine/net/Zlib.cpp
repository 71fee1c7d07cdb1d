#include "engine/net/Zlib.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace Engine::Zlib {

Bytes Compress(ByteView data, int level) {
    uLongf size = compressBound(data.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, data.data(), data.size(), level) != Z_OK) {
        throw std::runtime_error("zlib could not compress");
    }
    packed.resize(size);
    return packed;
}

std::optional<Bytes> Decompress(ByteView data, size_t maxSize) {
    constexpr size_t kSmallestStep = 4096;
    z_stream stream{};
    if (data.size() > UINT_MAX || inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&stream, inflateEnd);
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());

    Bytes plain;
    int result = Z_OK;
    while (result == Z_OK && stream.total_out <= maxSize) {
        const size_t done = stream.total_out;
        // One byte of room beyond the limit tells a stream that just fits from one that does not.
        const size_t room =
            std::min({std::max({done, 2 * data.size(), kSmallestStep}), maxSize - done, size_t{UINT_MAX - 1}}) + 1;
        plain.resize(done + room);
        stream.next_out = plain.data() + done;
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
    }
    // Bytes after the end of the stream belong to nothing, so the whole is no stream.
    if (result != Z_STREAM_END || stream.total_out > maxSize || stream.avail_in != 0) {
        return std::nullopt;
    }
    plain.resize(stream.total_out);
    return plain;
}

}  // namespace Engine::Zlib
