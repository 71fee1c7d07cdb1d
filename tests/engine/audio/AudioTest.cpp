/*
 * Checks playback timing, mixing and WAV reading. The fixture sends one player through a mixer
 * group, and its tests step frames, then look either at the player's state or at the level the
 * device renders. Timing needs no device, but a rendered level needs one opened in memory first.
 * The WAV tests need no scene: they encode a small clip, alter the bytes and read them back.
 */
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/reflect/Encoding.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() {
        // "User" drives Master, the parent of Music, so both the parameter and the "Quiet"
        // snapshot reach a player in Master/Music.
        FromValue(DecodeJson(R"({"groups": ["Master", "Master/Music"], "parameters": {"User": "Master"},
                                 "snapshots": {"Loud": {}, "Quiet": {"Master/Music": -40}}})"),
                  *m_Mixer, Style::Content);
        m_Mixer->OnLoaded();
        // Half a second of a steady level, which shows the gain in every sample.
        m_Player->SetClip(std::make_shared<AudioClip>(std::vector<int16_t>(11025, 8000), 22050));
        m_Player->SetGroup(m_Mixer->FindGroup("Master/Music"));
    }

    // The frame run here lets a changed setting reach the mix, and callers must count it as
    // elapsed time. The last sample of the block stands for the level, as the clip is constant.
    static float RenderedLevel() {
        RunFrames();
        return AudioDevice::Render(4096).back();
    }

    std::shared_ptr<AudioMixer> m_Mixer = std::make_shared<AudioMixer>();
    Ref<AudioPlayer> m_Player = SceneObject::Create("player")->AddComponent<AudioPlayer>();
};

TEST_F(AudioTest, AClipEndsOnTimeWithNoDeviceWhateverTheTimeScale) {
    Time::SetScale(0);
    // The clip lasts 11025 / 22050 = 0.5 s, which is 30 frames of 1/60 s, or 15 at double pitch.
    // Checking one frame before the end and again at the end pins the exact frame.
    for (const auto [pitch, frames] : {std::pair{1.0F, 30}, {2.0F, 15}}) {
        m_Player->SetPitch(pitch);
        m_Player->Play();
        RunFrames(frames - 1);
        EXPECT_TRUE(m_Player->IsPlaying());
        RunFrames();
        EXPECT_FALSE(m_Player->IsPlaying());
    }
}

TEST_F(AudioTest, ALoopWrapsUntilItIsSwitchedOff) {
    m_Player->SetLoop(true);
    m_Player->Play();
    // 36 frames are 0.6 s, so the 0.5 s clip has wrapped once and stands at 0.1 s. The 24 frames
    // after the loop is switched off add the remaining 0.4 s.
    RunFrames(36);
    EXPECT_NEAR(m_Player->PlayTime(), 0.1F, 1e-3F);
    m_Player->SetLoop(false);
    RunFrames(24);
    EXPECT_FALSE(m_Player->IsPlaying());
}

TEST_F(AudioTest, TheRenderedMixHasTheGainsOfVolumeSnapshotsAndParameters) {
    ASSERT_TRUE(AudioDevice::OpenInMemory());
    // The test runs more than the 30 frames the clip lasts, so without the loop the later levels
    // would be silence.
    m_Player->SetLoop(true);
    m_Player->Play();
    const float full = RenderedLevel();
    // Stops here if nothing is heard, since the later checks divide by this level.
    ASSERT_GT(full, 0.1F);

    m_Player->SetVolume(0.5F);
    EXPECT_NEAR(RenderedLevel() / full, 0.5F, 0.01F);

    m_Mixer->TransitionTo("Quiet", 1);
    // With the frame in RenderedLevel this makes 30, half of the one second transition. The fade
    // is linear in decibels: half way is -20 dB, a gain of 0.1, and the volume of 0.5 still
    // applies, giving 0.05.
    RunFrames(29);
    EXPECT_NEAR(RenderedLevel() / full, 0.05F, 0.002F) << "half way to -40 dB";

    m_Mixer->SetParameter("User", AudioMixer::kSilence);
    // Silence on the parent group must give exactly zero, not just a very small gain, hence no
    // tolerance.
    EXPECT_EQ(RenderedLevel(), 0);
}

TEST(AudioDeviceOpen, LeavesTheSystemSoundLibraryQuietWhateverSoundCardTheMachineHas) {
    testing::internal::CaptureStderr();
    const bool opened = AudioDevice::Open();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
    // A machine without a sound card is a valid outcome: opening then fails with the engine's own
    // warning.
    if (!opened) EXPECT_THAT(printed, testing::HasSubstr("warning: no sound device: playing on in silence\n"));
    World::Reset();  // closes the device
}

TEST(AudioClipWav, ReadsBackWhatItWritesAndRefusesWhatIsNotMono16BitPcm) {
    // The extremes and the negative values would show a mistake in sign or byte order.
    const AudioClip clip({0, 1, -1, 32767, -32768, 1234}, 6000);
    const Bytes wav = clip.EncodeWav();
    const std::shared_ptr<AudioClip> read = AudioClip::FromWav(wav);
    EXPECT_EQ(read->Samples(), clip.Samples());
    EXPECT_EQ(read->SampleRate(), 6000);

    // A chunk the reader does not know, with an odd size and its pad byte, is skipped.
    Bytes withList(wav.begin(), wav.begin() + 12);
    // The size field holds 3, little-endian, and the fourth data byte is padding, because RIFF
    // chunks start at even offsets. A reader that skipped just 3 bytes would look for the next
    // chunk one byte early.
    for (const char byte : {'L', 'I', 'S', 'T', '\3', '\0', '\0', '\0', 'a', 'b', 'c', '\0'}) {
        withList.push_back(static_cast<uint8_t>(byte));
    }
    withList.insert(withList.end(), wav.begin() + 12, wav.end());
    EXPECT_EQ(AudioClip::FromWav(withList)->Samples(), clip.Samples());

    Bytes stereo = wav;
    // Byte 22 holds the channel count and bytes 24 to 27 the sample rate. The 36-byte case further
    // down ends after the format chunk, so it has no data chunk.
    stereo[22] = 2;
    Bytes truncated = wav;
    truncated.resize(truncated.size() - 3);
    Bytes noRate = wav;
    std::fill(noRate.begin() + 24, noRate.begin() + 28, 0);
    for (const Bytes& bad : {stereo, truncated, noRate, Bytes(wav.begin(), wav.begin() + 36), ToBytes("RIFF")}) {
        EXPECT_THROW(AudioClip::FromWav(bad), std::runtime_error);
    }
}

TEST_F(AudioTest, AClipReadLaterHasItsLengthAtOnceAndItsSamplesFromItsSourceOnceAskedFor) {
    const AudioClip clip({0, 1, -1, 32767, -32768, 1234}, 6000);
    const Bytes wav = clip.EncodeWav();
    int reads = 0;
    const std::shared_ptr<AudioClip> later = AudioClip::FromWavLater(wav, [&] {
        ++reads;
        return wav;
    });
    EXPECT_EQ(later->Length(), clip.Length());
    EXPECT_EQ(later->SampleRate(), 6000);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(later->Samples(), clip.Samples());
    EXPECT_EQ(later->Samples(), clip.Samples());
    // The second call to Samples is served from what the first one read.
    EXPECT_EQ(reads, 1);
    // A bad head is refused at the call itself, not put off until the samples are wanted.
    EXPECT_THROW(AudioClip::FromWavLater(ToBytes("RIFF"), [&] { return wav; }), std::runtime_error);

    // From its head alone: the source gives the whole file only where the head ends before the samples start.
    const Bytes head(wav.begin(), wav.begin() + 44);
    reads = 0;
    const auto whole = [&] {
        ++reads;
        return wav;
    };
    EXPECT_EQ(AudioClip::FromWavLater(head, wav.size(), whole)->Length(), clip.Length());
    EXPECT_EQ(reads, 0);
    // 30 bytes end inside the format chunk, so the length can't be known without one read of the
    // source.
    EXPECT_EQ(AudioClip::FromWavLater(Bytes(wav.begin(), wav.begin() + 30), wav.size(), whole)->Length(),
              clip.Length());
    EXPECT_EQ(reads, 1);
    // The head promises 12 bytes of samples from offset 44, which needs 56 bytes; a stated size of
    // 55 is refused.
    EXPECT_THROW(AudioClip::FromWavLater(head, wav.size() - 1, [&] { return wav; }), std::runtime_error)
        << "samples that run past the end of the file";

    // A file that is gone or no longer the one loaded is told of, and leaves silence of the same length.
    const Bytes other = AudioClip({5, 6}, 6000).EncodeWav();
    const std::shared_ptr<AudioClip> changed = AudioClip::FromWavLater(wav, [&] { return other; });
    const std::shared_ptr<AudioClip> gone =
        AudioClip::FromWavLater(wav, []() -> Bytes { throw std::runtime_error("the bundle's file is gone"); });
    ExpectError("no longer the one that was loaded");
    ExpectError("the bundle's file is gone");
    for (const std::shared_ptr<AudioClip>& silent : {changed, gone}) {
        // The silence is an empty sample list, so Length must come from the head and not from
        // counting samples.
        EXPECT_TRUE(silent->Samples().empty());
        EXPECT_EQ(silent->Length(), clip.Length());
    }
}

}  // namespace
}  // namespace Engine
