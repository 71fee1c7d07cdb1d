#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// A sound: one channel of 16-bit samples.
class AudioClip final : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::vector<int16_t> samples, int sampleRate) : m_Samples(std::move(samples)), m_SampleRate(sampleRate) {}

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
