#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// Makes the players audible. It only follows them: nothing in the game depends on whether it is open.
/// An engine reset closes it.
namespace AudioDevice {

inline constexpr int kMemorySampleRate = 44100;

/// Opens the default output. Without one it logs a warning and returns false, and the game plays on in silence.
bool Open();
/// Opens a device that mixes only when `Render` asks, for tests.
bool OpenInMemory();
bool IsOpen();
/// The next samples of the in-memory device's mix, in one channel.
std::vector<float> Render(int sampleCount);

struct Voice {
    uint64_t id;
    std::shared_ptr<AudioClip> clip;
    float time;
    float gain;
    float pitch;
    bool loop;
    int priority;
};

/// Sets what sounds from now on. Called once a frame.
void Sound(std::vector<Voice> voices);

}  // namespace AudioDevice
}  // namespace Engine
