/*
 * Checks how voices are limited, faded, pooled and stopped. Most tests install a playback row for
 * one button sound, start it several times and watch which handles still play as frames pass. The
 * row's culling type, limit and interval decide whether a start is refused or pushes out an
 * earlier voice. Two tests use the bookkeeping lists directly, without going through the manager's
 * choice.
 */
#include "src/audio/voices/AudioObject.h"
#include "src/audio/voices/PlayingAudioList.h"
#include "src/audio/voices/PlayingSoundList.h"
#include "tests/audio/SoundFixture.h"

namespace Korvex::Testing {
namespace {

using Engine::AudioPlayer;

constexpr int kButton = static_cast<int>(SoundId::UISE::Button1);

class VoiceTest : public SoundTest {
protected:
    /// Button1 gets this playback row.
    void UseRow(const SETable::Data& row) {
        // The row has to be in place before the manager is created, because the manager picks up
        // its table then. That is why this fixture does not create one in its constructor.
        m_Assets->builtIn["Setting/SoundTableData"] = MakeTable(1, {row});
        CreateManager();
    }

    // All starts fall in the same frame, with no time passing between them.
    std::vector<AudioHandle> PlayButtons(int count, bool loop = false) {
        std::vector<AudioHandle> voices;
        for (int i = 0; i < count; ++i) voices.push_back(Sound()->PlaySe(SoundId::UISE::Button1, 1, loop));
        return voices;
    }

    static std::vector<bool> Playing(const std::vector<AudioHandle>& voices) {
        std::vector<bool> playing;
        for (const AudioHandle& voice : voices) playing.push_back(voice.IsPlayingSound());
        return playing;
    }
};

TEST_F(VoiceTest, EachCullingTypeKeepsASoundWithinItsLimit) {
    struct Case {
        AudioCullingTypes culling;
        int limit;
        int starts;
        std::vector<bool> started;
        std::vector<bool> playing;
    };
    // REJECT refuses the start beyond the limit, so with a limit of 2 the third handle is empty.
    // OVERWRITE and PRIORITY accept it and stop the oldest voice. NONE ignores its limit of 1 and
    // plays all three.
    const Case cases[] = {
        {AudioCullingTypes::NONE, 1, 3, {true, true, true}, {true, true, true}},
        {AudioCullingTypes::REJECT, 2, 3, {true, true, false}, {true, true, false}},
        {AudioCullingTypes::OVERWRITE, 3, 4, {true, true, true, true}, {false, true, true, true}},
        {AudioCullingTypes::PRIORITY, 1, 2, {true, true}, {false, true}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.culling));
        UseRow(Row(kButton, test.culling, test.limit));
        const std::vector<AudioHandle> voices = PlayButtons(test.starts);
        std::vector<bool> started;
        for (const AudioHandle& voice : voices) started.push_back(static_cast<bool>(voice));
        EXPECT_EQ(started, test.started);
        EXPECT_EQ(Playing(voices), test.playing);
        RunSeconds(0.6F);
        EXPECT_EQ(FreeVoices(), 14);
        // The restart discards the manager and its voices, and Prepare sets the fixture up again
        // for the next row.
        RestartEngine();
        Prepare();
    }
}

TEST(PlayingAudioListTest, AListStartsUnlimitedAndTakesItsSoundsRow) {
    PlayingAudioList list;
    EXPECT_EQ(list.ClipId(), -1);
    EXPECT_EQ(list.Priority(), PlayingAudioList::LOWEST_PRIORITY);
    EXPECT_EQ(list.LimitNum(), INT_MAX);
    EXPECT_FLOAT_EQ(list.IntervalTime(), PlayingAudioList::DEFAULT_INTERVAL);
    EXPECT_EQ(list.CullingType(), AudioCullingTypes::NONE);
    EXPECT_TRUE(list.CanPlay());
    list.Setup(kButton, 3, 2, 0.25F, AudioCullingTypes::REJECT);
    EXPECT_EQ(list.ClipId(), kButton);
    EXPECT_EQ(list.Priority(), 3U);
    EXPECT_EQ(list.LimitNum(), 2);
    EXPECT_FLOAT_EQ(list.IntervalTime(), 0.25F);
    EXPECT_EQ(list.PlayingCount(), 0);
}

TEST_F(VoiceTest, ATrackedSoundCannotStartAgainWithinItsInterval) {
    UseRow(Row(kButton, AudioCullingTypes::PRIORITY, 5, 0.1F));
    EXPECT_TRUE(Sound()->PlaySe(SoundId::UISE::Button1));
    EXPECT_FALSE(Sound()->PlaySe(SoundId::UISE::Button1));
    // The interval of 0.1 s is six frames. Five frames are still too soon, and two more pass it.
    RunFrames(5);
    EXPECT_FALSE(Sound()->PlaySe(SoundId::UISE::Button1));
    RunFrames(2);
    EXPECT_TRUE(Sound()->PlaySe(SoundId::UISE::Button1));
}

TEST_F(VoiceTest, AFadeLastsTheFramesAskedForButAtLeastFour) {
    UseRow(Row(kButton, AudioCullingTypes::NONE, 0));
    for (const auto [asked, frames] : {std::pair{1, 4}, {10, 10}}) {
        const AudioHandle voice = Sound()->PlaySe(SoundId::UISE::Button1, 1, true);
        // Fetched before the stop, because the handle no longer leads to its voice once the fade
        // has ended.
        const Ref<AudioPlayer> player = voice.Voice()->GetComponent<AudioPlayer>();
        voice.Stop(asked);
        EXPECT_FALSE(voice.IsPlayingSound()) << "it leaves its group at once";
        RunFrames(frames - 1);
        EXPECT_TRUE(player->IsPlaying());
        // The fade is linear, so one frame before its end 1 / frames is left: 0.25 for four frames
        // and 0.1 for ten.
        EXPECT_NEAR(player->Volume(), 1.0F / static_cast<float>(frames), 1e-4F);
        RunFrames();
        EXPECT_FALSE(voice);
        EXPECT_FALSE(player->IsPlaying());
    }
}

TEST_F(VoiceTest, VoicesBeyondThePoolAreMadeAndDestroyedOnDemand) {
    UseRow(Row(kButton, AudioCullingTypes::NONE, 0));
    // Fourteen of the sixteen voices come from the pool. The last two are made for the occasion
    // and carry the ID -1.
    const std::vector<AudioHandle> voices = PlayButtons(16);
    EXPECT_EQ(FreeVoices(), 0);
    EXPECT_EQ(voices[13].Voice()->ID(), 2) << "the first slot is never handed out";
    const Ref<SceneObject> extra = voices[14].Voice()->Object();
    EXPECT_EQ(voices[14].Voice()->ID(), -1);
    EXPECT_EQ(voices[15].Voice()->ID(), -1);
    RunSeconds(0.6F);
    // An extra voice's object is destroyed when its sound ends, while pooled voices return to the
    // free count.
    EXPECT_FALSE(extra);
    EXPECT_EQ(FreeVoices(), 14);
}

TEST_F(VoiceTest, StoppingLoopsStopsTrackedOneShotsButSparesAnUntrackedLastOne) {
    UseRow(Row(kButton, AudioCullingTypes::PRIORITY, 5));
    const AudioHandle tracked = Sound()->PlaySe(SoundId::UISE::Button1);
    RunFrames();
    const AudioHandle untrackedLoop = Sound()->PlaySe(SoundId::InGame::Runner_Run_Normal, 1, true);
    // Sounds with the NONE culling type are not tracked one by one. The group knows only its last
    // such voice, which is stopped here because it loops.
    Sound()->StopAudioControlGroupOnlyLoopAudio(SoundManager::AudioControlGroupKind::InGameSE, 0);
    EXPECT_FALSE(untrackedLoop.IsPlayingSound()) << "the last voice of its group, looping";

    const AudioHandle untracked = Sound()->PlaySe(SoundId::InGame::Runner_Run_Normal);  // default row: NONE
    // The tracked button is stopped although it does not loop, while the untracked one-shot is
    // spared.
    Sound()->StopAudioControlGroupOnlyLoopAudio(SoundManager::AudioControlGroupKind::All, 0);
    EXPECT_FALSE(tracked.IsPlayingSound()) << "a one-shot, but tracked";
    EXPECT_TRUE(untracked.IsPlayingSound());
}

TEST_F(VoiceTest, TheStandAloneListRefusesASoundWithinItsInterval) {
    UseRow(Row(kButton, AudioCullingTypes::NONE, 0, 0.1F));
    PlayingSoundList list;
    const AudioHandle voice = Sound()->PlaySe(SoundId::UISE::Button1);
    // The list learns of the voice only through this call. From then on it refuses that sound id
    // for the row's 0.1 s and leaves other ids alone.
    list.AddSE(voice.Voice());
    EXPECT_FALSE(list.canPlay(kButton));
    EXPECT_TRUE(list.canPlay(static_cast<int>(SoundId::InGame::Runner_Run_Normal)));
    // Seven frames are about 0.117 s, just past the interval, so the sound may start again
    // although it is still in the list.
    RunFrames(7);
    EXPECT_TRUE(list.canPlay(kButton));
    list.RemoveSE(voice.Voice());
    EXPECT_EQ(list.playingSENum(), 0);
}

}  // namespace
}  // namespace Korvex::Testing
