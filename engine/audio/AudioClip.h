#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Bytes.h"

namespace Engine {

/// A sound: one channel of 16-bit samples. Content gives it as a WAV file (mono, 16-bit PCM) or as a record of its
/// fields.
class AudioClip final : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::vector<int16_t> samples, int sampleRate) : m_Samples(std::move(samples)), m_SampleRate(sampleRate) {}

    /// Reads a WAV file of mono 16-bit PCM; throws `std::runtime_error` on anything else or on a damaged file.
    static std::shared_ptr<AudioClip> FromWav(ByteView bytes);
    /// This clip as a WAV file that `FromWav` reads back.
    Bytes EncodeWav() const;

    const std::vector<int16_t>& Samples() const { return m_Samples; }
    int SampleRate() const { return m_SampleRate; }
    /// In seconds.
    float Length() const { return static_cast<float>(m_Samples.size()) / static_cast<float>(m_SampleRate); }

    void OnLoaded() override;

private:
    std::vector<int16_t> m_Samples;
    int m_SampleRate = 22050;

    REFLECT(AudioClip, Asset, m_Samples, m_SampleRate)
};

}  // namespace Engine
