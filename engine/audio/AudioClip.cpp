#include "engine/audio/AudioClip.h"

namespace Engine {

REGISTER(AudioClip)

void AudioClip::OnLoaded() {
    if (m_SampleRate <= 0) {
        throw std::runtime_error("a sound needs a positive sample rate");
    }
}

}  // namespace Engine
