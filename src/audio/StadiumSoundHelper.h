#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/tween/Tween.h"
#include "src/audio/SoundManager.h"

namespace Engine {
class AudioPlayer;
}

namespace Korvex {

class StadiumSoundHelper;

/// One ambient layer of the crowd: the main loop, the cheer music or the chance music.
///
/// In loop mode the clip repeats until it is stopped. In one-term mode the passes are counted, and after the last
/// one the player waits for its interval before it stops.
class StadiumAudienceAudioPlayer final : public Referable {
public:
    NESTED_ENUM(State, int, Idle, Play, WaitNext)
    NESTED_ENUM(Mode, int, OneTerm, Loop)

    StadiumAudienceAudioPlayer(Ref<StadiumSoundHelper> owner, Ref<Engine::AudioPlayer> source, Engine::AudioGroup group,
                               Mode mode);

    bool IsValid() const { return static_cast<bool>(m_audioSource); }
    bool IsPlaying() const { return m_isPlaying; }
    State CurrentState() const { return m_state; }
    void Reset();
    void Replay();
    /// `loopTime` of 0 or less plays for ever.
    void Play(std::shared_ptr<Engine::AudioClip> clip, float volume, float loopTime, float interval, int termCount);
    void Stop(float fadeTime);
    void StopInternal();
    void Update();
    void UpdatePlay();
    bool UpdatePlayLoopMode();
    void UpdateWaitNext();

private:
    Ref<StadiumSoundHelper> m_owner;
    Ref<Engine::AudioPlayer> m_audioSource;
    bool m_isPlaying = false;
    float m_interval = 0.0f;
    float m_loopTime = 0.0f;
    int m_loopCount = 0;
    bool m_isLoopMode = false;
    State m_state = State::Idle;
    float m_intervalTimer = 0.0f;
    float m_audioTimeTracker = 0.0f;
    Engine::TweenHandle m_fadeOutTweener;
};

/// One voice of the crowd's short reactions.
class StadiumSurpriseAudioPlayer final : public Referable {
public:
    NESTED_ENUM(State, int, Idle, Play)

    StadiumSurpriseAudioPlayer(Ref<StadiumSoundHelper> owner, Ref<Engine::AudioPlayer> source,
                               Engine::AudioGroup group);

    bool IsValid() const { return static_cast<bool>(m_audioSource); }
    bool IsPlaying() const { return m_isPlaying; }
    AudienceSurpriseType Type() const { return m_type; }
    AudienceSurpriseTime TimeMode() const { return m_timeMode; }
    State CurrentState() const { return m_state; }
    void Reset();
    void Play(std::shared_ptr<Engine::AudioClip> sound, float volume, AudienceSurpriseType type,
              AudienceSurpriseTime timeMode);
    void Stop(float fadeTime);
    void StopInternal();
    void Update();
    void UpdatePlay();

    bool forceFadeOut = false;

private:
    Ref<StadiumSoundHelper> m_owner;
    Ref<Engine::AudioPlayer> m_audioSource;
    bool m_isPlaying = false;
    bool m_isLoopMode = false;
    State m_state = State::Idle;
    AudienceSurpriseType m_type = AudienceSurpriseType::PositiveSmall;
    AudienceSurpriseTime m_timeMode = AudienceSurpriseTime::Short;
    Engine::TweenHandle m_fadeOutTweener;
};

/// Plays the crowd of a match on the stadium mixer: three ambient layers and three reaction voices, on six fixed
/// audio sources, and switches the mixer between its snapshots.
class StadiumSoundHelper final : public Component {
public:
    NESTED_ENUM(SnapshotType, int, MainLoop, CheerMusic, ChanceMusic, Unknown)

    static constexpr int kSourceCount = 6;
    static constexpr int kSurpriseVoices = 3;

    /// `groups` are the stadium mixer's six groups, in the sound manager's order.
    void Setup(std::shared_ptr<Engine::AudioMixer> stadiumMixer, std::span<const Engine::AudioGroup> groups);
    void PlayStadiumAmbientSE(std::shared_ptr<Engine::AudioClip> sound, float volume,
                              SoundManager::StadiumAudioKind kind);
    void PlayStadiumSurpriseSE(std::shared_ptr<Engine::AudioClip> sound, float volume, AudienceSurpriseType type,
                               AudienceSurpriseTime time);
    void StopStadiumAudio(SoundManager::StadiumAudioKind kind, float fadeTime);
    /// The voice that a new reaction takes, fading out a weaker one where all are busy; none drops the reaction.
    StadiumSurpriseAudioPlayer* GetSurpriseAudioPlayer(AudienceSurpriseType type, AudienceSurpriseTime time);
    void ChangeSnapshot(SnapshotType type);
    void AutoChangeSnapshot();
    void OnAudiencePlayerStop() { AutoChangeSnapshot(); }
    void OnSurprisePlayerStop() {}

    SnapshotType CurrentSnapshot() const { return m_CurrentSnapshot; }
    StadiumAudienceAudioPlayer* MainLoopPlayer() const { return m_mainLoopPlayer.get(); }
    StadiumAudienceAudioPlayer* CheerMusicPlayer() const { return m_cheerMusicPlayer.get(); }
    StadiumAudienceAudioPlayer* ChanceMusicPlayer() const { return m_chanceMusicPlayer.get(); }
    StadiumSurpriseAudioPlayer* SurprisePlayer(int index) const;
    int CheerLoopCount() const { return m_cheerLoopCount; }
    float CheerInterval() const { return m_cheerInterval; }

protected:
    void OnFrame() override;

private:
    std::array<Ref<Engine::AudioPlayer>, kSourceCount> m_StadiumAudioSources{};
    int m_shoutOneTermCount = 3;
    float m_oneShoutInterval = 5.0f;
    int m_oneShoutLoopCount = 3;
    float m_cheerInterval = 0.0f;
    int m_cheerLoopCount = 0;
    std::unique_ptr<StadiumAudienceAudioPlayer> m_mainLoopPlayer;
    std::unique_ptr<StadiumAudienceAudioPlayer> m_cheerMusicPlayer;
    std::unique_ptr<StadiumAudienceAudioPlayer> m_chanceMusicPlayer;
    std::array<std::unique_ptr<StadiumSurpriseAudioPlayer>, kSurpriseVoices> m_cheereAudioPlayers{};
    std::shared_ptr<Engine::AudioMixer> m_stadiumMixer;
    float m_MixerTransitionTimer = 0.25f;
    SnapshotType m_CurrentSnapshot = SnapshotType::Unknown;

    REFLECT(StadiumSoundHelper, Component, m_StadiumAudioSources)
};

}  // namespace Korvex
