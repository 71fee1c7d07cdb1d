/*
 * Reads mono 16-bit PCM WAV data into clips and writes clips back as WAV. `FromWav` decodes the
 * samples at once, while `FromWavLater` reads only the layout and keeps a source, from which
 * `Samples` fetches and decodes the file on first use. Both ways share the same layout parser, so
 * they accept the same format. Malformed data throws while a clip is being made, but is only
 * logged once the clip exists.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"

namespace Engine {

REGISTER(AudioClip)

namespace {

// WAV numbers are little-endian: the bytes 44 AC 00 00 give 44100. The bounds are the caller's to
// check, here and in the two helpers that read below.
uint32_t ReadU32(ByteView bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t ReadU16(ByteView bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void PutU32(Bytes& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutU16(Bytes& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

bool IsTag(ByteView bytes, size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

}  // namespace

namespace {

struct WavLayout {
    int sampleRate = 0;
    /// Where the samples start, and how many there are.
    size_t samplesAt = 0;
    size_t sampleCount = 0;
};

/// The layout of a WAV file of `fileSize` bytes from its first bytes, or nothing when they end before the samples do
/// start. Every chunk is measured against the whole file.
std::optional<WavLayout> ReadLayout(ByteView bytes, size_t fileSize) {
    // Even a partial head must hold these 12 bytes: a shorter one throws instead of asking for the
    // whole file.
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
        throw std::runtime_error("not a WAV file");
    }
    WavLayout layout;
    bool hasFormat = false;
    size_t at = 12;
    while (at + 8 <= fileSize) {
        // The file goes on, but the bytes at hand do not reach the next chunk header.
        if (at + 8 > bytes.size()) {
            return std::nullopt;
        }
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // `body` is at most `fileSize` here, so the subtraction cannot wrap, as adding a huge
        // `size` to `body` could where `size_t` has 32 bits.
        if (size > fileSize - body) {
            throw std::runtime_error("a WAV chunk runs past the end of the file");
        }
        if (IsTag(bytes, at, "fmt ")) {
            if (size < 16) throw std::runtime_error("the WAV format chunk is too short");
            if (body + 16 > bytes.size()) {
                return std::nullopt;
            }
            const uint16_t format = ReadU16(bytes, body);
            const uint16_t channels = ReadU16(bytes, body + 2);
            const uint16_t bits = ReadU16(bytes, body + 14);
            if (format != 1 || channels != 1 || bits != 16) {
                throw std::runtime_error("a sound must be mono 16-bit PCM");
            }
            // A stored rate above 2147483647 turns negative here and is refused later by the check
            // for a positive rate.
            layout.sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            hasFormat = true;
        } else if (IsTag(bytes, at, "data")) {
            if (!hasFormat) throw std::runtime_error("the WAV data comes before its format");
            layout.samplesAt = body;
            // An odd last byte is dropped: 7 bytes give 3 samples.
            layout.sampleCount = size / 2;
            return layout;
        }
        // A chunk of 5 bytes with its body at 20 is followed by one at 26, not 25; without the
        // padding, each later tag would be read one byte off.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    throw std::runtime_error("the WAV file has no data");
}

WavLayout ReadLayout(ByteView bytes) {
    // With the whole file at hand there is always a layout or an exception, since every chunk
    // within the file is also within the bytes; so the result can be dereferenced unchecked.
    return *ReadLayout(bytes, bytes.size());
}

std::vector<int16_t> ReadSamples(ByteView bytes, const WavLayout& layout) {
    std::vector<int16_t> samples(layout.sampleCount);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(ReadU16(bytes, layout.samplesAt + i * 2));
    }
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(ByteView bytes) {
    const WavLayout layout = ReadLayout(bytes);
    auto clip = std::make_shared<AudioClip>(ReadSamples(bytes, layout), layout.sampleRate);
    // Sets the sample count from the decoded samples and refuses a rate that is not positive.
    clip->OnLoaded();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWavLater(ByteView bytes, WavSource source) {
    return FromWavLater(bytes, bytes.size(), std::move(source));
}

// `head` may be just the start of the file, but `fileSize` must be the size of all of it, as
// chunks are measured against that. The source can be called twice: here for a short head, and
// later for the samples.
std::shared_ptr<AudioClip> AudioClip::FromWavLater(ByteView head, size_t fileSize, WavSource source) {
    std::optional<WavLayout> found = ReadLayout(head, fileSize);
    if (!found) {
        // A head too short to reach the samples: the whole file is read once to measure it.
        found = ReadLayout(source());
    }
    const WavLayout layout = *found;
    auto clip = std::make_shared<AudioClip>();
    clip->m_SampleRate = layout.sampleRate;
    clip->m_SampleCount = layout.sampleCount;
    clip->m_Source = std::move(source);
    if (clip->m_SampleRate <= 0) {
        throw std::runtime_error("a sound needs a positive sample rate");
    }
    return clip;
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (m_Source) {
        // The source is taken out before it is called, so the file is tried once only. After a
        // failure the clip stays silent, with no samples, and later calls neither read nor log
        // again.
        const WavSource source = std::exchange(m_Source, nullptr);
        try {
            const Bytes bytes = source();
            const WavLayout layout = ReadLayout(bytes);
            // Count and rate were already given out from the first reading, so a file that has
            // changed in either is refused.
            if (layout.sampleCount != m_SampleCount || layout.sampleRate != m_SampleRate) {
                throw std::runtime_error("the WAV file is no longer the one that was loaded");
            }
            m_Samples = ReadSamples(bytes, layout);
        } catch (const std::exception& fault) {
            Log::Error("sound " + Name() + ": " + fault.what());
        }
    }
    return m_Samples;
}

// Fetches the samples first if they are still pending. The header takes 44 bytes, and the RIFF
// size leaves out its own first 8: 3 samples make 6 bytes of data, a RIFF size of 42 and a file of
// 50.
Bytes AudioClip::EncodeWav() const {
    const std::vector<int16_t>& samples = Samples();
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    Bytes out;
    out.reserve(44 + dataSize);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutU32(out, 36 + dataSize);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(m_SampleRate));
    // Bytes per second, at two bytes a sample: 44100 gives 88200.
    PutU32(out, static_cast<uint32_t>(m_SampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataSize);
    for (const int16_t sample : samples) PutU16(out, static_cast<uint16_t>(sample));
    return out;
}

void AudioClip::OnLoaded() {
    // With a source still pending `m_Samples` is empty, and its size would overwrite the count
    // taken from the layout with 0.
    if (!m_Source) {
        m_SampleCount = m_Samples.size();
    }
    if (m_SampleRate <= 0) {
        throw std::runtime_error("a sound needs a positive sample rate");
    }
}

}  // namespace Engine
