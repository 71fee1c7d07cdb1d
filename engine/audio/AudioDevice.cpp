/*
 * Turns the voices handed over each frame into OpenAL sources and buffers. `Open` and
 * `OpenInMemory` drop the old output before building a new one. `Sound` then compares the given
 * voices with the sources that exist: ids that are gone lose their source, new ids get one, and
 * known ids only have their settings refreshed. Samples are uploaded once per clip and shared by
 * its voices. `Sound` and `Render` need an open output, as `value()` throws without one.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"

namespace Engine::AudioDevice {
namespace {

constexpr size_t kMostVoices = 32;

class Output {
public:
    Output(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {
        alcMakeContextCurrent(context);
    }
    // A copy would delete the same OpenAL handles a second time.
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        // An empty list deletes the sources, which must go first: OpenAL refuses to delete a
        // buffer that is still attached to a source.
        Sound({});
        for (const auto& [clip, buffer] : m_Buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Device);
    }

    ALCdevice* Device() const { return m_Device; }

    void Sound(std::vector<Voice> voices) {
        // Lowest numbers come first, and equal priorities keep the caller's order. Of 40 voices
        // the last 8 are cut; they lose their source, and should they come back they start as new
        // ones at their current `time`.
        std::ranges::stable_sort(voices, {}, &Voice::priority);
        voices.resize(std::min(voices.size(), kMostVoices));
        std::erase_if(m_Sources, [&](const auto& source) {
            const bool hasEnded = std::ranges::find(voices, source.first, &Voice::id) == voices.end();
            if (hasEnded) {
                alDeleteSources(1, &source.second);
            }
            return hasEnded;
        });
        // A buffer lives as long as somebody else holds its clip.
        std::erase_if(m_Buffers, [](const auto& buffer) {
            if (buffer.first.expired()) {
                alDeleteBuffers(1, &buffer.second);
            }
            return buffer.first.expired();
        });
        for (const Voice& voice : voices) {
            Apply(voice);
        }
    }

private:
    void Apply(const Voice& voice) {
        const auto [entry, isNew] = m_Sources.try_emplace(voice.id);
        ALuint& source = entry->second;
        if (isNew) {
            alGenSources(1, &source);
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
            // Set only at the start: from then on the source moves on by itself, and setting it
            // each frame would make the sound jump.
            alSourcef(source, AL_SEC_OFFSET, voice.time);
        }
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        // Started last, so that the first samples mixed already have the right gain, pitch and
        // looping.
        if (isNew) {
            alSourcePlay(source);
        }
    }

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        const auto [entry, isNew] = m_Buffers.try_emplace(clip);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            // OpenAL copies the samples and wants their size in bytes: 22050 samples make 44100.
            // `Samples()` may have to read the file here.
            alBufferData(entry->second, AL_FORMAT_MONO16, clip->Samples().data(),
                         static_cast<ALsizei>(clip->Samples().size() * sizeof(int16_t)), clip->SampleRate());
        }
        return entry->second;
    }

    ALCdevice* m_Device;
    ALCcontext* m_Context;
    std::map<uint64_t, ALuint> m_Sources;
    // Weak keys do not keep a clip alive, and ordering them by owner keeps the map's order valid
    // after a clip has died.
    std::map<std::weak_ptr<AudioClip>, ALuint, std::owner_less<>> m_Buffers;
};

Resettable<std::optional<Output>> g_Output;

extern "C" void IgnoreSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                                        const char* /*format*/, ...) {}

/// On a machine without a sound card the system's sound library prints its own errors while the output is sought.
/// It is the copy the audio library loads, so that its error printer can be quietened; it stays loaded.
void QuietenSoundLibrary() {
    static const bool once = [] {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (const auto set =
                library ? reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr) {
            set(&IgnoreSoundLibraryError);
        }
        return true;
    }();
    (void)once;
}

// Takes over `device`, which may be null, and closes it when no context can be made.
bool Adopt(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        if (device) {
            alcCloseDevice(device);
        }
        Log::Warning("no sound device: playing on in silence");
        return false;
    }
    g_Output->emplace(device, context);
    return true;
}

}  // namespace

bool Open() {
    // Resetting first means that a failed open leaves no output, so `IsOpen` then gives false.
    g_Output->reset();
    // The last argument keeps a level that the environment already sets.
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // our one warning says it all
    QuietenSoundLibrary();
    return Adopt(alcOpenDevice(nullptr), nullptr);
}

bool OpenInMemory() {
    // Pairs of name and value, ended by 0. One channel of floats is what `Render` makes room for.
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      kMemorySampleRate,
                                      0};
    g_Output->reset();
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

bool IsOpen() {
    return g_Output->has_value();
}

// With one channel, a sample is one float: a count of 44100 gives one second. The device must come
// from `OpenInMemory`.
std::vector<float> Render(int sampleCount) {
    std::vector<float> samples(static_cast<size_t>(sampleCount));
    alcRenderSamplesSOFT(g_Output->value().Device(), samples.data(), sampleCount);
    return samples;
}

void Sound(std::vector<Voice> voices) {
    g_Output->value().Sound(std::move(voices));
}

}  // namespace Engine::AudioDevice
