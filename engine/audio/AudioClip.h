#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Bytes.h"

namespace Engine {

/// A sound: one channel of 16-bit samples. Content gives it as a WAV file (mono, 16-bit PCM) or as a record of its
/// fields.
class AudioClip final : public Asset {
public:
    /// Gives the same WAV file again; throws `std::runtime_error` when it cannot.
    using WavSource = std::function<Bytes()>;

    AudioClip() = default;
    AudioClip(std::vector<int16_t> samples, int sampleRate)
        : m_Samples(std::move(samples)), m_SampleCount(m_Samples.size()), m_SampleRate(sampleRate) {}

    /// Reads a WAV file of mono 16-bit PCM; throws `std::runtime_error` on anything else or on a damaged file.
    static std::shared_ptr<AudioClip> FromWav(ByteView bytes);
    /// As `FromWav`, but keeps only the format and the length, and has `source` give the file again when the samples
    /// are first asked for: a sound loaded while nothing can play it takes no memory for them. Should the file then
    /// have changed or be gone, that is logged and the clip has no samples; its length stays.
    static std::shared_ptr<AudioClip> FromWavLater(ByteView bytes, WavSource source);
    /// As the above from the first bytes of a WAV file of `fileSize` bytes, which need reach no further than the
    /// start of its samples: the rest is not even read until the samples are wanted.
    static std::shared_ptr<AudioClip> FromWavLater(ByteView head, size_t fileSize, WavSource source);
    /// This clip as a WAV file that `FromWav` reads back.
    Bytes EncodeWav() const;

    /// The game's thread, for a clip made by `FromWavLater`.
    const std::vector<int16_t>& Samples() const;
    int SampleRate() const { return m_SampleRate; }
    /// In seconds.
    float Length() const { return static_cast<float>(m_SampleCount) / static_cast<float>(m_SampleRate); }

    void OnLoaded() override;

private:
    mutable std::vector<int16_t> m_Samples;
    /// What `m_Samples` holds, or is to hold once read from `m_Source`.
    size_t m_SampleCount = 0;
    int m_SampleRate = 22050;
    mutable WavSource m_Source;

    REFLECT(AudioClip, Asset, m_Samples, m_SampleRate)
};

}  // namespace Engine
