/*
 * Plays effects, music and commentary through the sound manager and checks what comes back:
 * handles, free voices, player volumes, mixer gains and completion calls. Time moves only when a
 * test runs frames, so each test starts a sound, advances a chosen span and then looks at the
 * state. The fixture's asset maps decide which clips and tables can be found, and tests edit them
 * to force a fallback or a miss. Tests that measure real output open an in-memory device first;
 * the others read volumes and gains directly.
 */
#include "engine/audio/AudioDevice.h"
#include "src/audio/SoundManager.h"
#include "src/audio/voices/AudioObject.h"
#include "src/audio/voices/SoundComponents.h"
#include "tests/audio/SoundFixture.h"

namespace Korvex::Testing {
namespace {

using Engine::AudioPlayer;

class SoundManagerTest : public SoundTest {
protected:
    // The manager exists before each test body runs. Tests that need to watch the table being
    // chosen derive from SoundTest instead and create the manager themselves.
    SoundManagerTest() { CreateManager(); }
};

TEST_F(SoundManagerTest, AnEffectEndsOnTimeWithNoDeviceAndGivesItsVoiceBack) {
    // With no device open, nothing consumes samples, so the effect's end has to come from the
    // frames that are run.
    ASSERT_FALSE(Engine::AudioDevice::IsOpen());
    const AudioHandle voice = Sound()->PlaySe(SoundId::UISE::Button1);
    ASSERT_TRUE(voice.IsPlayingSound());
    // Fourteen voices are free at rest, so one sounding effect leaves 13.
    EXPECT_EQ(FreeVoices(), 13);

    RunFrames(29);  // half a second at 60 frames a second
    EXPECT_TRUE(voice.IsPlayingSound());
    // 29 frames are 0.483 s and 31 are 0.517 s, so the two checks stand on either side of the half
    // second.
    RunFrames(2);
    // The handle turns false once its voice has gone back, although the test still holds it.
    EXPECT_FALSE(voice);
    EXPECT_EQ(FreeVoices(), 14);
    EXPECT_TRUE(AudioPlayer::Playing().empty());
}

TEST_F(SoundManagerTest, EffectsComeFromTheirBundleOrTheBuiltInResources) {
    const AudioHandle bundled = Sound()->PlaySe(SoundId::InGame::Runner_Run_Normal);
    ASSERT_TRUE(bundled);
    EXPECT_EQ(bundled.Voice()->clipId(), static_cast<int>(SoundId::InGame::Runner_Run_Normal));
    EXPECT_EQ(bundled.Voice()->GetComponent<AudioPlayer>()->Group(),
              Sound()->GetAudioMixerGroup("Master/ConfigSE/Game/InGameSE"));

    // With the bundle gone the lookup turns to the built-in clips, which are keyed by a number
    // instead of the sound's name. The call fails until that entry is added.
    m_Assets->loadedBundles.erase("Audio/InGame");
    EXPECT_FALSE(Sound()->PlaySe(SoundId::InGame::Runner_Run_Normal)) << "no built-in fallback exists";
    m_Assets->builtIn["Se/2001"] = SteadyClip(0.5F);
    EXPECT_TRUE(Sound()->PlaySe(SoundId::InGame::Runner_Run_Normal));
}

TEST_F(SoundManagerTest, AnIdOfNoneOrOneTheTableLacksPlaysNothing) {
    EXPECT_FALSE(Sound()->PlaySe(SoundId::UISE::None));
    EXPECT_FALSE(Sound()->PlaySe(SoundId::InGame::None, 1, true));
    EXPECT_FALSE(Sound()->PlayInGameSe(SoundId::InGame::None, false));
    EXPECT_FALSE(Sound()->PlaySe(SoundId::Umpire::Strike_Normal)) << "not in the table";
    Sound()->PlayUmpireSE(SoundId::Umpire::None, false);
    Sound()->PlayBgm(SoundId::BGM::None);
    RunFrames();
    // The umpire and music calls above hand nothing back to check, so the list of playing sources
    // shows that they started nothing.
    EXPECT_TRUE(AudioPlayer::Playing().empty());
    EXPECT_FALSE(Sound()->IsPlayingBgm());
    EXPECT_EQ(Sound()->GetBgmId(), SoundId::BGM::None);
    EXPECT_EQ(FreeVoices(), 14);
}

TEST_F(SoundManagerTest, StoppingASilentLoopEndsItAndGivesItsVoiceBack) {
    // The arguments after the id are the volume and whether to loop, so this loop runs at volume
    // 0.
    const AudioHandle voice = Sound()->PlaySe(SoundId::UISE::Button1, 0, true);
    ASSERT_TRUE(voice.IsPlayingSound());
    voice.Stop(10);
    // Ten frames of fade were asked for, yet one frame is enough: a voice that is already silent
    // does not wait for its fade.
    RunFrames();
    EXPECT_FALSE(voice);
    EXPECT_EQ(FreeVoices(), 14);
    EXPECT_TRUE(AudioPlayer::Playing().empty());
}

TEST_F(SoundManagerTest, StoppingGroupsReachesEveryGroupForAllAndNoneForCount) {
    const AudioHandle ui = Sound()->PlaySe(SoundId::UISE::Button1, 1, true);
    const AudioHandle match = Sound()->PlaySe(SoundId::InGame::Runner_Run_Normal, 1, true);
    // Count names no group, so both loops must survive this call.
    Sound()->StopAudioControlGroup(SoundManager::AudioControlGroupKind::Count, 0);
    EXPECT_TRUE(ui.IsPlayingSound() && match.IsPlayingSound());
    Sound()->StopAudioControlGroup(SoundManager::AudioControlGroupKind::InGameSE, 0);
    EXPECT_TRUE(ui.IsPlayingSound());
    EXPECT_FALSE(match.IsPlayingSound());
    Sound()->StopAudioControlGroupOnlyLoopAudio(SoundManager::AudioControlGroupKind::All, 0);
    EXPECT_FALSE(ui.IsPlayingSound());
    // A stopped handle reports silence at once, but its voice comes back later. Five frames leave
    // room for the shortest fade of four.
    RunFrames(5);
    EXPECT_EQ(FreeVoices(), 14);
}

TEST_F(SoundManagerTest, ALoopLeftPlayingIsReported) {
    const AudioHandle loop = Sound()->PlaySe(SoundId::UISE::Button1, 1, true);
    // The expectation has to be set before the check that logs the error.
    ExpectError("No Stop Loop Sound Count is 1");
    Sound()->CheckNoStopLoopSe();
    loop.StopImmidiate();
    // The loop has been stopped by now, so this second check should have nothing to report.
    Sound()->CheckNoStopLoopSe();
}

TEST_F(SoundManagerTest, ClipEventsPlayMatchSoundsByName) {
    const Ref<AnimEventPlayInGameSe> events = SceneObject::Create("Batter")->AddComponent<AnimEventPlayInGameSe>();
    events->PlayInGameSE("Runner_Run_Normal");
    // A name that matches no sound is passed over, which is why three calls leave two players
    // below.
    events->PlayInGameSE("Runner_Run_Nowhere");
    events->PlayInGameSeUnaffectedDucking("Runner_Run_Normal");
    const std::vector<Ref<AudioPlayer>> playing = AudioPlayer::Playing();
    ASSERT_EQ(playing.size(), 2U);
    // Players are listed in the order they started. The plain event goes to the in-game effects
    // group and the one unaffected by ducking to the general SE group.
    EXPECT_EQ(playing[0]->Group(), Sound()->GetAudioMixerGroup("Master/ConfigSE/Game/InGameSE"));
    EXPECT_EQ(playing[1]->Group(), Sound()->GetAudioMixerGroup("Master/ConfigSE/Game/SE"));
}

// Music

class MusicTest : public SoundManagerTest {
protected:
    // Runs one frame so that volume changes reach the device, then reads the last of the rendered
    // samples, past any ramp at the start. The factor 32768 brings it back to 16-bit units, so a
    // steady clip of 8000 at full gain reads about 8000.
    static float Level() {
        RunFrames();
        return Engine::AudioDevice::Render(4096).back() * 32768;
    }
};

TEST_F(MusicTest, ACrossFadeHasItsGainsAtItsMidpointAndItsEnd) {
    ASSERT_TRUE(Engine::AudioDevice::OpenInMemory());
    Sound()->PlayBgm(SoundId::BGM::OutGame, false, 1);
    // Slightly longer than the one-second fade, so the first track stands at full volume.
    RunSeconds(1.1F);
    const Ref<AudioPlayer> first = Sound()->audioSourceBGM();
    ASSERT_TRUE(first && first->IsPlaying());
    EXPECT_FLOAT_EQ(first->Volume(), 1);
    EXPECT_NEAR(Level(), 8000, 80);

    Sound()->PlayBgm(SoundId::BGM::Title, false, 1);
    const Ref<AudioPlayer> second = Sound()->audioSourceBGM();
    ASSERT_NE(first, second);
    EXPECT_EQ(Sound()->audioSourceFadeOutBGM(), first);
    EXPECT_EQ(Sound()->GetBgmId(), SoundId::BGM::Title);

    // Stops one frame short of the midpoint. At exactly half way the curves give 0.5 and 1 - 0.5^3
    // = 0.875; a frame earlier they give about 0.533 and 0.862, which the tolerances admit.
    RunSeconds(0.5F - 1 / 60.0F);
    const float fadingOut = first->Volume();
    const float fadingIn = second->Volume();
    EXPECT_NEAR(fadingOut, 0.5F, 0.04F) << "in and out quadratically";
    EXPECT_NEAR(fadingIn, 0.875F, 0.02F) << "out cubically";
    // The two tracks add up, each scaled by its own gain: near the midpoint about 8000 * 0.5 +
    // 4000 * 0.875 = 7500.
    EXPECT_NEAR(Level(), 8000 * first->Volume() + 4000 * second->Volume(), 100);

    RunSeconds(0.6F);
    EXPECT_FALSE(Sound()->IsFadeOut());
    EXPECT_FALSE(first->IsPlaying());
    // The outgoing player also lets go of its clip once the fade is over.
    EXPECT_FALSE(first->Clip());
    EXPECT_FLOAT_EQ(second->Volume(), 1);
    EXPECT_NEAR(Level(), 4000, 40);
}

TEST_F(MusicTest, TheSameIdOnlyChangesLoopingAndAQuickSecondChangeKillsTheFirstFadeIn) {
    Sound()->PlayBgm(SoundId::BGM::OutGame, true, 1);
    const Ref<AudioPlayer> first = Sound()->audioSourceBGM();
    RunSeconds(0.25F);
    // The second argument of PlayBgm means the opposite of looping: true leaves Loop off, and the
    // call with false below turns it on.
    EXPECT_FALSE(first->Loop());
    Sound()->PlayBgm(SoundId::BGM::OutGame, false, 1);
    EXPECT_EQ(Sound()->audioSourceBGM(), first);
    EXPECT_TRUE(first->Loop());

    // The first track is only a quarter of a second into its one-second fade-in. That fade must be
    // dropped here, or it would keep raising the volume that the fade-out is lowering.
    Sound()->PlayBgm(SoundId::BGM::Title, false, 1);
    const float reached = first->Volume();
    RunFrames(3);
    EXPECT_LT(first->Volume(), reached) << "its fade-in no longer raises it";
    EXPECT_EQ(Sound()->audioSourceFadeOutBGM(), first);

    Sound()->StopBgm(0);
    EXPECT_EQ(Sound()->GetBgmId(), SoundId::BGM::None);
    EXPECT_FALSE(first->IsPlaying()) << "the earlier fade-out is completed at once";
    EXPECT_FALSE(Sound()->IsPlayingBgm()) << "a fade of no length switches at once";
}

TEST_F(MusicTest, MusicWithoutAClipStopsThePlayerButTakesTheId) {
    m_Assets->loadedBundles.erase("Audio/Music");
    Sound()->PlayBgm(SoundId::BGM::Title, false, 0);
    // The id is taken even though no clip was found, so GetBgmId alone does not tell whether music
    // sounds.
    EXPECT_EQ(Sound()->GetBgmId(), SoundId::BGM::Title);
    EXPECT_FALSE(Sound()->IsPlayingBgm());
}

// Commentary

TEST_F(SoundManagerTest, ALineCutShortCallsItsCompletionFirstUnlessTheNextFollowsInSequence) {
    // Completions append their names here, so both their order and a missing call show up.
    std::vector<std::string> calls;
    const AudioHandle first = Sound()->PlayLive(7, false, [&] { calls.push_back("first"); });
    ASSERT_TRUE(first);
    // 10^(-6 / 20) is about 0.501.
    EXPECT_NEAR(first.Voice()->GetComponent<AudioPlayer>()->Volume(), 0.501F, 0.001F) << "the line's -6 dB";

    // The second argument says whether the line follows in sequence. With false, the line being
    // cut has its completion called before PlayLive returns.
    const AudioHandle second = Sound()->PlayLive(7, false, [&] { calls.push_back("second"); });
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(first.IsPlayingSound());

    // In sequence, the cut line is dropped without its completion, so "second" never appears in
    // the list.
    Sound()->PlayLive(7, true, [&] { calls.push_back("third"); });
    EXPECT_FALSE(second.IsPlayingSound()) << "the Live group keeps one voice";
    EXPECT_EQ(calls, std::vector<std::string>{"first"});

    RunSeconds(0.6F);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_FALSE(Sound()->IsPlayingLive());
}

TEST_F(SoundManagerTest, ACompletionMayStartTheNextLineAndAStoppedLineCallsNothing) {
    int completions = 0;
    Sound()->PlayLive(7, true, [&] {
        ++completions;
        // Starts a line from inside the completion of the one that is ending. Clearing up the old
        // line afterwards must not wipe out the new one or its completion.
        Sound()->PlayLive(7, true, [&] { ++completions; });
    });
    RunSeconds(0.6F);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Sound()->IsPlayingLive());
    RunSeconds(0.6F);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(Sound()->IsPlayingLive());

    Sound()->PlayLive(7, false, [&] { ++completions; });
    Sound()->StopLive(4);
    // Twelve frames pass, enough for the stop to finish, and the count stays at 2 because a
    // stopped line discards its completion.
    RunSeconds(0.2F);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(Sound()->IsPlayingLive());
}

TEST_F(SoundManagerTest, AMissingLineIsLoggedWithItsId) {
    ExpectError("not_PlayLive:12");
    EXPECT_FALSE(Sound()->PlayLive(12, false, {}));
}

TEST_F(SoundManagerTest, PreloadedLinesAreHeldForTenSecondsUnderFourDigits) {
    m_Assets->bundled[{"Audio/Live", "12345"}] = SteadyClip(0.5F);
    Sound()->PreloadLive(12345);
    Sound()->PreloadLive(42);
    // Ids are padded with zeros to four digits and never cut: 42 becomes 0042, while 12345 keeps
    // all five.
    EXPECT_EQ(m_Assets->asyncLoads, (std::vector<std::string>{"Audio/Live:12345", "Audio/Live:0042"}));
    EXPECT_TRUE(Sound()->IsHeldLive(12345));
    // Unloading the bundle leaves the held clip as the only source for the line.
    m_Assets->loadedBundles.erase("Audio/Live");
    EXPECT_TRUE(Sound()->PlayLive(12345, false, {})) << "a held line needs no bundle";
    RunSeconds(10.1F);
    EXPECT_FALSE(Sound()->IsHeldLive(12345));
}

// The mix

TEST_F(SoundManagerTest, TheRememberedSnapshotIsNotEnteredAgainEvenAfterABlend) {
    const auto bgmGain = [&] { return Sound()->GetAudioMixerGroup("Master/ConfigBGM/BGM").Gain(); };
    Sound()->TransitionTo(SoundManager::Snapshot::InGameDefault, 0);
    Sound()->TransitionToInGameSnapshot(SoundManager::InGameSnapshotType::Live,
                                        SoundManager::InGameSnapshotWeight::Middle, 0);
    // The Middle weight takes 0.65 of the snapshot's -20 dB, which is -13 dB or a gain of about
    // 0.224.
    EXPECT_NEAR(bgmGain(), std::pow(10.0F, -20 * 0.65F / 20), 1e-4F);
    // The blend did not replace the remembered InGameDefault, so asking for it again changes
    // nothing and the blended gain stays.
    Sound()->TransitionTo(SoundManager::Snapshot::InGameDefault, 0);
    EXPECT_NEAR(bgmGain(), std::pow(10.0F, -20 * 0.65F / 20), 1e-4F);

    Sound()->TransitionToInGameSnapshot(SoundManager::InGameSnapshotType::Default,
                                        SoundManager::InGameSnapshotWeight::High, 0);
    EXPECT_FLOAT_EQ(bgmGain(), 1);
    Sound()->TransitionTo(SoundManager::Snapshot::InGameLiveMain, 0);
    // This snapshot differs from the remembered one, so it is entered in full: -20 dB is a gain of
    // 0.1.
    EXPECT_NEAR(bgmGain(), 0.1F, 1e-4F);
}

TEST_F(SoundManagerTest, UserVolumesAreDecibelsAndTheMusicsFades) {
    Sound()->ApplyConfigLiveVolume(0);
    // Zero has no logarithm, so it maps to the floor of -80 dB.
    EXPECT_EQ(m_Mixer->Parameter("ConfigLiveVolume"), -80);
    Sound()->ApplyConfigSEVolume(1, 0);
    // Lets the zero-length fade finish before the next one starts from its result.
    RunFrames();
    Sound()->ApplyConfigBGMVolume(0.5F, SoundManager::CONFIG_VOLUME_FADE_TIME);
    Sound()->ApplyConfigSEVolume(0.1F, SoundManager::CONFIG_VOLUME_FADE_TIME);
    RunSeconds(0.15F);
    // Part way through, the value lies between 0 dB and the target for 0.5, 20 * log10(0.5) =
    // -6.02 dB.
    const float midway = *m_Mixer->Parameter("ConfigBGMVolume");
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -6.03F);
    RunSeconds(0.25F);
    EXPECT_NEAR(*m_Mixer->Parameter("ConfigBGMVolume"), -6.02F, 0.01F);
    EXPECT_NEAR(*m_Mixer->Parameter("ConfigSEVolume"), -20, 0.01F);
}

TEST_F(MusicTest, AllThreeUserVolumesAtZeroAreSilence) {
    ASSERT_TRUE(Engine::AudioDevice::OpenInMemory());
    Sound()->PlayBgm(SoundId::BGM::OutGame, false, 0);
    Sound()->PlaySe(SoundId::UISE::Button1, 0, true);
    // Shows that sound does reach the output, so the silence measured later means something.
    EXPECT_GT(Level(), 1000) << "audible at the usual volumes";
    Sound()->ApplyConfigBGMVolume(0, 0);
    Sound()->ApplyConfigSEVolume(0, 0);
    Sound()->ApplyConfigLiveVolume(0);
    RunFrames(2);  // the fades of length 0 end at the next update, and the device hears of it the frame after
    Engine::AudioDevice::Render(4096);  // what the device had mixed ahead
    const std::vector<float> mix = Engine::AudioDevice::Render(4096);
    // Each sample must be exactly zero. A leftover gain such as the 0.0001 of -80 dB would not
    // pass.
    EXPECT_EQ(std::ranges::count_if(mix, [](float sample) { return sample != 0.0F; }), 0);
}

// The table

class SoundTableChoiceTest : public SoundTest {};

TEST_F(SoundTableChoiceTest, TheSettingsBundleIsConsultedOnceAndOnlyANewerTableWins) {
    const SETable::Data quiet = [] {
        SETable::Data row = Row(static_cast<int>(SoundId::UISE::Button1), AudioCullingTypes::NONE, 0);
        row.volumeOffset = -20;
        return row;
    }();
    // The manager is created while the settings bundle is still absent, so it starts with the
    // built-in table.
    CreateManager();
    const std::shared_ptr<SoundTableData> builtIn = Sound()->soundTableData();
    ASSERT_TRUE(builtIn);

    m_Assets->isManifestLoaded = true;
    m_Assets->loadedBundles.insert("Audio/Setting");
    // Version 1 equals the built-in table's, and a tie keeps the built-in one.
    m_Assets->bundled[{"Audio/Setting", "SoundTableData"}] = MakeTable(1, {quiet});
    Sound()->SetupSoundTableData();
    EXPECT_EQ(Sound()->soundTableData(), builtIn) << "as old as the built-in one";
    EXPECT_TRUE(Sound()->isCheckedAssetBundleTabldeData());

    // Version 2 would win, but the first look has already set the checked flag, so the bundle is
    // not read again.
    m_Assets->bundled[{"Audio/Setting", "SoundTableData"}] = MakeTable(2, {quiet});
    Sound()->SetupSoundTableData();
    EXPECT_EQ(Sound()->soundTableData(), builtIn) << "checked already";
}

TEST_F(SoundTableChoiceTest, ANewerTableInTheSettingsBundleReplacesTheRows) {
    SETable::Data quiet = Row(static_cast<int>(SoundId::UISE::Button1), AudioCullingTypes::NONE, 0);
    quiet.volumeOffset = -20;
    CreateManager();
    m_Assets->isManifestLoaded = true;
    m_Assets->loadedBundles.insert("Audio/Setting");
    m_Assets->bundled[{"Audio/Setting", "SoundTableData"}] = MakeTable(2, {quiet});
    Sound()->SetupSoundTableData();
    EXPECT_NE(Sound()->soundTableData(), m_Assets->builtIn["Setting/SoundTableData"]);
    const AudioHandle voice = Sound()->PlaySe(SoundId::UISE::Button1);
    // The row's -20 dB shows in the voice's volume as 10^(-20 / 20) = 0.1.
    EXPECT_NEAR(voice.Voice()->GetComponent<AudioPlayer>()->Volume(), 0.1F, 1e-5F);
}

}  // namespace
}  // namespace Korvex::Testing
