#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/tween/Tween.h"
#include "src/audio/AudienceSurprise.h"
#include "src/audio/MixerSnapshot.h"
#include "src/audio/SoundId.h"
#include "src/audio/voices/AudioObject.h"
#include "src/core/base/SingletonComponent.h"

namespace Korvex {

class SoundTableData;
class StadiumSoundHelper;

/// The one way to make a sound: effects by id, music, commentary, umpire calls and the crowd, the mix for each
/// situation, and the user's volumes. An id of `None`, or one whose clip is not loaded, plays nothing.
class SoundManager final : public SingletonComponent<SoundManager> {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    NESTED_ENUM(AudioControlGroupKind, int, UISE, SE, Jingle, InGameSE, Live, InGameStadiumSE, Count, All)
    using Snapshot = MixerSnapshot;
    NESTED_ENUM(InGameSnapshotType, int, Live, Default, Bgm)
    NESTED_ENUM(InGameSnapshotWeight, int, Low, LowMiddle, Middle, MiddleHigh, High)
    NESTED_ENUM(StadiumAudioKind, int, Mainloop, CheerMusic, CheerShout, CheerChanceMusic, Surprise, Num)

    static constexpr float BGM_FADE_TIME = 1.8F;
    static constexpr float CONFIG_VOLUME_FADE_TIME = 0.3F;
    static constexpr float DEFAULT_MIN_DISTANCE = 15;
    static constexpr float DEFAULT_MAX_DISTANCE = 60;
    static constexpr int BGM_AUDIO_SOURCE_MAX = 2;
    static constexpr const char* STADIUM_MIXER_GROUP_MASTER_PATH = "Master";
    static constexpr std::array<const char*, 6> STADIUM_MIXER_GROUP_PATH_LIST = {
        "Master/MainLoop",     "Master/CheerMusic",   "Master/CheerChanceMusic",
        "Master/Cheer/Cheer0", "Master/Cheer/Cheer1", "Master/Cheer/Cheer2"};
    /// The match sounds that a match loads before its first pitch.
    static const std::array<SoundId::InGame, 30> inGamePreloadSEList;

    /// What the match tells the sound. The match sets the hook from a static initialiser, so that this layer names
    /// nothing of it.
    struct MatchHooks {
        /// True while the match shows a replay, whose umpire keeps his calls to himself; unset, never.
        std::function<bool()> showingReplay;
    };
    static MatchHooks& Match();

    struct AudioPreset {
        std::string snapshotName = "Default";
        float minDistance = DEFAULT_MIN_DISTANCE;
        float maxDistance = DEFAULT_MAX_DISTANCE;
        Engine::AudioFalloff::Curve rollOffMode = Engine::AudioFalloff::Curve::Logarithmic;
    };

    // Effects. `Id` is one of the `SoundId` enumerations.

    template <class Id>
    AudioHandle PlaySe(Id key, float volume = 1, bool loop = false) {
        return Play(RouteOf(key), static_cast<int>(key), volume, loop);
    }
    AudioHandle PlayInGameSe(SoundId::InGame key, bool useDuckingMixerGroupe, float volume = 1, bool loop = false);
    /// Silent between the plays of a replay.
    void PlayUmpireSE(SoundId::Umpire key, bool useDuckingMixerGroupe);
    void StopAudioControlGroup(AudioControlGroupKind kind, int fadeoutFrames);
    void StopAudioControlGroupOnlyLoopAudio(AudioControlGroupKind kind, int fadeoutFrames);
    /// Logs an error if a looping voice still plays.
    void CheckNoStopLoopSe() const;

    // Commentary

    /// A line that is cut short has its completion called first, unless this one follows it in a `sequence`.
    AudioHandle PlayLive(int id, bool sequence, Action onComplete, float volume = 1);
    /// Drops the completion without calling it.
    void StopLive(int fadeoutFrames);
    bool IsPlayingLive() const { return m_IsPlayingLive; }
    AudioHandle liveAudioObject() const { return m_liveAudioObject; }
    AudioHandle umpireAudioObject() const { return m_umpireAudioObject; }

    // Music, on two players that cross-fade

    /// For the music that is playing, only changes whether it loops.
    void PlayBgm(SoundId::BGM bgmId, bool noLoop = false, float fadeTime = BGM_FADE_TIME);
    void StopBgm(float fadeTime = BGM_FADE_TIME);
    void FadeInBgm(SoundId::BGM bgmId, bool noLoop, float fadeTime);
    void FadeOutBgm(float fadeTime);
    bool IsPlayingBgm() const;
    SoundId::BGM GetBgmId() const { return m_currentBgmId; }
    bool IsFadeOut() const { return static_cast<bool>(m_audioSourceFadeOutBGM); }
    int nextBgmAudioSourceNo() const { return (m_currentBgmAudioSourceNo + 1) % BGM_AUDIO_SOURCE_MAX; }
    void RefreshCurrentBgmAudioSourceNo() { m_currentBgmAudioSourceNo = nextBgmAudioSourceNo(); }
    /// The players of the current music and of the music fading out, either possibly none.
    Ref<Engine::AudioPlayer> audioSourceBGM() const { return m_audioSourceBGM; }
    Ref<Engine::AudioPlayer> audioSourceFadeOutBGM() const { return m_audioSourceFadeOutBGM; }

    // The mix

    /// Does nothing for the snapshot that was entered last in this way.
    void TransitionTo(Snapshot snapshot, float transitionTime) { TransitionTo(EnumName(snapshot), transitionTime); }
    void TransitionTo(const std::string& snapshotName, float transitionTime);
    void TransitionTo(std::string_view current, std::string_view next, float transitionTime);
    void TransitionToInGameSnapshot(InGameSnapshotType type, InGameSnapshotWeight weight, float transitionTime);
    void TransitionPreset(uint32_t presetId);
    const AudioPreset& CurrentPreset() const { return m_CurrentPreset; }
    const std::shared_ptr<Engine::AudioMixer>& audioMixer() const { return m_AudioMixer; }
    const std::shared_ptr<Engine::AudioMixer>& stadiumMixer() const { return m_StadiumMixer; }
    /// The first group of the main mixer with that path; none without one.
    Engine::AudioGroup GetAudioMixerGroup(std::string_view path) const {
        return GetAudioMixerGroup(m_AudioMixer, path);
    }
    static Engine::AudioGroup GetAudioMixerGroup(const std::shared_ptr<Engine::AudioMixer>& mixer,
                                                 std::string_view path);
    static std::shared_ptr<Engine::AudioMixer> GetAudioMixer(const std::string& assetName);

    /// Applies the volumes in the preferences.
    void UpdateConfigVolume();
    void ApplyVolume(const std::string& volumeLabel, float configValue);
    void ApplyConfigBGMVolume(float volume, float fadeTime);
    void ApplyConfigSEVolume(float volume, float fadeTime);
    void ApplyConfigLiveVolume(float volume);

    /// Only the music's is read: its players play at that volume.
    float volumeSE = 1;
    float volumeBGM = 1;
    float volumeLive = 1;

    // The crowd

    void RunStadiumSoundSystem();
    void ExitStadiumSoundSystem();
    /// True while it can still be run.
    bool IsRunStadiumSoundSystem() const { return !m_StadiumSoundHelper; }
    void PlayStadiumAmbientSE(SoundId::Stadium key, StadiumAudioKind kind);
    void PlayStadiumSurpriseSE(SoundId::Stadium key, AudienceSurpriseType type, AudienceSurpriseTime time);
    void StopStadium(StadiumAudioKind channel, float fadeTime);

    // The table and the clips

    /// Adopts the newer of the built-in table and the one in the settings bundle.
    void SetupSoundTableData();
    bool isCheckedAssetBundleTabldeData() const { return m_isCheckAssetBundleTabldeData; }
    std::shared_ptr<SoundTableData> GetSoundTableData(const std::string& assetName = "SoundTableData");
    const std::shared_ptr<SoundTableData>& soundTableData() const { return m_soundTableData; }
    /// `assetBundleName` is the kind, such as "Common", unless the table names the file's own bundle.
    Clip GetSeAudioClip(std::string assetBundleName, int keyHash) const;
    Clip GetBgmAudioClip(int keyHash) const;
    Clip GetLiveAudioClip(int liveId) const;
    static Clip GetAssetBundleClip(std::string_view assetBundleName, std::string_view assetName);

    void PreloadInGameSE() const;
    /// Every sound of an enumeration, or those listed.
    template <class Id>
    void Preload() const {
        for (const Id key : EnumValues<Id>()) {
            if (key != Id::None) Preload(RouteOf(key).bundleKind, static_cast<int>(key));
        }
    }
    template <class Id>
    void Preload(const std::vector<Id>& keys) const {
        for (const Id key : keys) {
            Preload(RouteOf(key).bundleKind, static_cast<int>(key));
        }
    }
    void Preload(const std::string& bundleName, int value) const { GetSeAudioClip(bundleName, value); }
    /// Holds the line for ten seconds once it has loaded.
    void PreloadLive(int id);
    void ClearLive() { m_liveClips.clear(); }
    bool IsHeldLive(int id) const;
    void PreloadBundleAsync(const std::string& assetBundleName, int keyHash);

private:
    using Kind = AudioControlGroupKind;

    /// Where the sounds of one enumeration come from and go to. `Count` is no control group.
    struct Route {
        const char* bundleKind;
        const char* mixerGroup;
        Kind controlGroup;
    };

    static constexpr const char* kBgmGroup = "Master/ConfigBGM/BGM";
    static constexpr const char* kLiveGroup = "Master/ConfigLive/Live";
    static constexpr const char* kSeGroup = "Master/ConfigSE/Game/SE";
    static constexpr Route kUnduckedInGameRoute = {"InGame", kSeGroup, Kind::InGameSE};

    static Route RouteOf(SoundId::BGM) { return {"", kBgmGroup, Kind::Count}; }
    static Route RouteOf(SoundId::UISE) { return {"Common", "Master/ConfigSE/UISE", Kind::UISE}; }
    static Route RouteOf(SoundId::Home) { return {"Home", kSeGroup, Kind::SE}; }
    static Route RouteOf(SoundId::Jingle) { return {"", "Master/ConfigSE/Jingle", Kind::Jingle}; }
    static Route RouteOf(SoundId::Quest) { return {"Quest", kSeGroup, Kind::SE}; }
    static Route RouteOf(SoundId::Career) { return {"Career", kSeGroup, Kind::SE}; }
    static Route RouteOf(SoundId::Gacha) { return {"Gacha", kSeGroup, Kind::SE}; }
    static Route RouteOf(SoundId::InGame) { return {"InGame", "Master/ConfigSE/Game/InGameSE", Kind::InGameSE}; }
    static Route RouteOf(SoundId::InGameMatch) { return {"InGame", kSeGroup, Kind::SE}; }
    static Route RouteOf(SoundId::Umpire) { return {"InGame", "Master/ConfigSE/Game/Umpire", Kind::SE}; }
    static Route RouteOf(SoundId::Stadium) {
        return {"Stadium/Common", "Master/ConfigSE/Game/Stadium", Kind::InGameStadiumSE};
    }
    static Route RouteOf(SoundId::Opening) { return {"Opening", kLiveGroup, Kind::Count}; }
    static Route RouteOf(SoundId::OpeningSE) { return {"Opening", kSeGroup, Kind::Count}; }
    static Route RouteOf(SoundId::Announcer) { return {"Announcer", kLiveGroup, Kind::Live}; }

    void Initialize() override { Setup(); }
    void Setup();
    void SetupControlGroups();
    void SetupStadiumMixerGroups();
    void SetupMusicPlayers();
    AudioHandle Play(const Route& route, int key, float volume, bool loop);
    void StopGroups(Kind kind, void (AudioControlGroup::*stop)(int), int fadeoutFrames);
    Routine WatchLive();
    Routine HoldLive(std::string name, Clip clip);
    void StartLiveWatcher();
    void SetAudioSourceBGMVolume(float volume);
    void SetAudioSourceFadeOutBGMVolume(float volume);
    void OnCompleteFadeOut();
    void FadeConfigVolume(const std::string& volumeLabel, float volume, float fadeTime, Engine::TweenHandle& tween);
    Clip GetStadiumClip(SoundId::Stadium key) const;

    std::shared_ptr<Engine::AudioMixer> m_AudioMixer;
    std::shared_ptr<Engine::AudioMixer> m_StadiumMixer;
    /// The snapshot entered last by name.
    std::string mixerCurrent;
    AudioPreset m_CurrentPreset;
    std::array<Ref<AudioControlGroup>, static_cast<size_t>(Kind::Count)> m_ControlGroups;
    Engine::AudioGroup m_stadiumMixerGroupMaster;
    std::array<Engine::AudioGroup, STADIUM_MIXER_GROUP_PATH_LIST.size()> m_stadiumMixerGroupList;

    std::shared_ptr<SoundTableData> m_soundTableData;
    bool m_isCheckAssetBundleTabldeData = false;

    Ref<SceneObject> m_bgmAudioSourceRoot;
    std::array<Ref<Engine::AudioPlayer>, BGM_AUDIO_SOURCE_MAX> m_bgmAudioSources;
    /// The player that the next music starts on.
    int m_currentBgmAudioSourceNo = 0;
    Ref<Engine::AudioPlayer> m_audioSourceBGM;
    /// The other one while it fades out.
    Ref<Engine::AudioPlayer> m_audioSourceFadeOutBGM;
    SoundId::BGM m_currentBgmId = SoundId::BGM::None;
    Engine::TweenHandle m_BgmFadeIn;
    Engine::TweenHandle m_BgmFadeOut;
    Engine::TweenHandle m_ConfigBgmVolumeFade;
    Engine::TweenHandle m_ConfigSeVolumeFade;

    OrderedMap<std::string, Clip> m_liveClips;
    AudioHandle m_liveAudioObject;
    AudioHandle m_umpireAudioObject;
    Action m_OnCompleteLive;
    bool m_IsPlayingLive = false;
    /// Tells the watcher that a completion has started the next line.
    bool m_CheckLiveNestFlag = false;
    RoutineHandle m_LiveWatcher;

    Ref<SceneObject> m_StadiumSoundHelperInstance;
    Ref<StadiumSoundHelper> m_StadiumSoundHelper;

    REFLECT(SoundManager, Component, m_bgmAudioSourceRoot)
};

}  // namespace Korvex
