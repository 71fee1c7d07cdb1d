/*
 * Plays the stadium crowd on six audio sources: three looping ambient layers and three voices for
 * single reactions. Setup must run first, as it builds the players; until then play and stop
 * requests do nothing. A request reaches the helper, which picks a player, fades out what has to
 * give way and, for ambient sound, moves the mixer to the matching snapshot. OnFrame then drives
 * the players' small state machines, which notice when a sound has ended. An ambient layer that
 * stops calls back AutoChangeSnapshot, so the snapshot follows what is still playing.
 */
#include "src/audio/StadiumSoundHelper.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/tween/Tweens.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(StadiumSoundHelper)

namespace {

using Kind = SoundManager::StadiumAudioKind;

constexpr float kImmediateStopSeconds = 0.1f;
// Applies only to the layer that gives way; the new one starts at its requested volume, so the two
// overlap for this long.
constexpr float kCrossFadeSeconds = 2.0f;
constexpr float kSurpriseFadeSeconds = 1.5f;
constexpr int kShoutTermCountAfterSetup = 4;
constexpr float kShoutInterval = 5.0f;
constexpr int kShoutLoopCount = 3;

/// Fades the source to silence with an out-cubic ease, then runs `done`.
Engine::TweenHandle FadeOut(Referable& owner, const Ref<Engine::AudioPlayer>& source, float seconds, Action done) {
    // The setter keeps its own copy of the Ref because it runs on later frames. Callers must pass
    // a source that is set, as its volume is read at once.
    Ref<Engine::AudioPlayer> target = source;
    return Engine::Tweens::FromTo<float>(Bind(&owner,
                                              [target](float volume) {
                                                  if (target) target->SetVolume(volume);
                                              }),
                                         source->Volume(), 0.0f, seconds)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete(std::move(done));
}

}  // namespace

// --- the ambient layers ---------------------------------------------------------------------------------------------

StadiumAudienceAudioPlayer::StadiumAudienceAudioPlayer(Ref<StadiumSoundHelper> owner, Ref<Engine::AudioPlayer> source,
                                                       Engine::AudioGroup group, Mode mode)
    : m_owner(std::move(owner)), m_audioSource(std::move(source)), m_isLoopMode(mode == Mode::Loop) {
    if (m_audioSource) m_audioSource->SetGroup(std::move(group));
    Reset();
}

void StadiumAudienceAudioPlayer::Reset() {
    m_loopCount = 0;
    m_intervalTimer = 0.0f;
    m_interval = 0.0f;
    m_isPlaying = false;
    m_state = State::Idle;
    if (m_fadeOutTweener) m_fadeOutTweener.Complete();
}

void StadiumAudienceAudioPlayer::Replay() {
    m_isPlaying = true;
    m_loopCount = 0;
    m_intervalTimer = 0.0f;
    // Goes back to zero with the source, or a late position left from the last clip would make the
    // first reading look like a wrap.
    m_audioTimeTracker = 0.0f;
    m_audioSource->SetLoop(true);
    m_audioSource->Play();
    m_state = State::Play;
}

void StadiumAudienceAudioPlayer::Play(std::shared_ptr<Engine::AudioClip> clip, float volume, float loopTime,
                                      float interval, int) {
    if (!m_audioSource) return;
    // The old fade has to end before the new clip is set: it would go on lowering the volume, and
    // its final StopInternal would take the new clip away.
    if (m_fadeOutTweener) m_fadeOutTweener.Complete();
    m_interval = interval;
    m_loopTime = loopTime;
    m_audioSource->SetClip(std::move(clip));
    m_audioSource->SetVolume(volume);
    Replay();
}

void StadiumAudienceAudioPlayer::Stop(float fadeTime) {
    if (fadeTime <= kImmediateStopSeconds) {
        StopInternal();
        return;
    }
    if (m_fadeOutTweener || !m_audioSource) return;
    m_fadeOutTweener = FadeOut(*this, m_audioSource, fadeTime, Bind(this, &StadiumAudienceAudioPlayer::StopInternal));
}

void StadiumAudienceAudioPlayer::StopInternal() {
    if (m_audioSource) {
        m_audioSource->SetClip(nullptr);
        m_audioSource->Stop();
    }
    m_fadeOutTweener = {};
    // Cleared before the callback, because AutoChangeSnapshot asks the cheer and chance layers
    // whether they are playing and would otherwise pick the stopped one.
    m_isPlaying = false;
    if (m_owner) m_owner->AutoChangeSnapshot();
}

void StadiumAudienceAudioPlayer::Update() {
    if (m_state == State::Play) {
        UpdatePlay();
    } else if (m_state == State::WaitNext) {
        UpdateWaitNext();
    }
}

void StadiumAudienceAudioPlayer::UpdatePlay() {
    // StopInternal leaves m_state at Play, so this is where a stopped layer gets back to Idle, on
    // its next update.
    if (!m_isPlaying) {
        Reset();
        return;
    }
    // A looping layer ends only through a stop; the pass counting and the wait below are for
    // OneTerm.
    if (m_isLoopMode) return;
    // The call also returns true for a source that is not yet playing, so at least one counted
    // wrap is required before the wait begins.
    if (UpdatePlayLoopMode() && m_loopCount > 0) {
        m_state = State::WaitNext;
        m_intervalTimer = 0.0f;
    }
}

bool StadiumAudienceAudioPlayer::UpdatePlayLoopMode() {
    if (!m_audioSource || !m_audioSource->IsPlaying()) return true;
    const float time = m_audioSource->PlayTime();
    // A position below the last one means that the clip has wrapped: readings of 9.8 and then 0.1
    // count one pass. With m_loopTime at 3 the third wrap turns looping off, so the pass that
    // starts there is the last.
    if (time < m_audioTimeTracker) {
        ++m_loopCount;
        if (m_loopTime > 0.0f && static_cast<float>(m_loopCount) >= m_loopTime) m_audioSource->SetLoop(false);
    }
    m_audioTimeTracker = time;
    return false;
}

void StadiumAudienceAudioPlayer::UpdateWaitNext() {
    m_intervalTimer += TimeManager::DeltaTime3D();
    if (m_intervalTimer < m_interval) return;
    if (!m_isLoopMode) {
        Stop(0.0f);
    } else if (!m_fadeOutTweener) {
        Replay();
    }
}

// --- the reaction voices --------------------------------------------------------------------------------------------

StadiumSurpriseAudioPlayer::StadiumSurpriseAudioPlayer(Ref<StadiumSoundHelper> owner, Ref<Engine::AudioPlayer> source,
                                                       Engine::AudioGroup group)
    : m_owner(std::move(owner)), m_audioSource(std::move(source)) {
    if (m_audioSource) m_audioSource->SetGroup(std::move(group));
    Reset();
}

void StadiumSurpriseAudioPlayer::Reset() {
    m_isPlaying = false;
    m_state = State::Idle;
    if (m_fadeOutTweener) m_fadeOutTweener.Complete();
}

void StadiumSurpriseAudioPlayer::Play(std::shared_ptr<Engine::AudioClip> sound, float volume, AudienceSurpriseType type,
                                      AudienceSurpriseTime timeMode) {
    if (!m_audioSource) return;
    if (m_fadeOutTweener) m_fadeOutTweener.Complete();
    m_type = type;
    m_timeMode = timeMode;
    m_audioSource->SetLoop(false);
    m_audioSource->SetClip(std::move(sound));
    m_audioSource->SetVolume(volume);
    m_isPlaying = true;
    m_audioSource->Play();
    m_state = State::Play;
}

void StadiumSurpriseAudioPlayer::Stop(float fadeTime) {
    if (fadeTime <= kImmediateStopSeconds) {
        StopInternal();
        return;
    }
    if (m_fadeOutTweener || !m_audioSource) return;
    m_fadeOutTweener = FadeOut(*this, m_audioSource, fadeTime, Bind(this, &StadiumSurpriseAudioPlayer::StopInternal));
}

// Unlike the ambient player, this sets Idle itself and leaves the snapshot alone, since
// AutoChangeSnapshot does not look at the reaction voices.
void StadiumSurpriseAudioPlayer::StopInternal() {
    if (m_audioSource) {
        m_audioSource->SetClip(nullptr);
        m_audioSource->Stop();
    }
    m_fadeOutTweener = {};
    m_isPlaying = false;
    forceFadeOut = false;
    m_state = State::Idle;
}

void StadiumSurpriseAudioPlayer::Update() {
    if (m_state == State::Play) UpdatePlay();
}

void StadiumSurpriseAudioPlayer::UpdatePlay() {
    if (!m_isPlaying) {
        Reset();
        return;
    }
    // A reaction is not looped, so silence means it has run out; the zero fade frees the voice at
    // once for GetSurpriseAudioPlayer.
    if (m_audioSource && !m_audioSource->IsPlaying()) Stop(0.0f);
}

// --- the helper -----------------------------------------------------------------------------------------------------

void StadiumSoundHelper::Setup(std::shared_ptr<Engine::AudioMixer> stadiumMixer,
                               std::span<const Engine::AudioGroup> groups) {
    m_stadiumMixer = std::move(stadiumMixer);
    // Without the manager, or with an empty list, count and interval keep their values. A first
    // entry of 2.6 is rounded to 3, where a bare cast would give 2.
    if (GlobalDataManager::IsValid()) {
        const std::vector<float>& cheer =
            GlobalDataManager::I()->GetConfig(ConfigInfo::ConfigParameter::Stadium_Cheer_Settings);
        if (!cheer.empty()) m_cheerLoopCount = static_cast<int>(Math::Round(cheer[0]));
        if (cheer.size() > 1) m_cheerInterval = cheer[1];
    }
    m_shoutOneTermCount = kShoutTermCountAfterSetup;
    m_oneShoutInterval = kShoutInterval;
    m_oneShoutLoopCount = kShoutLoopCount;

    const auto group = [&groups](size_t index) { return index < groups.size() ? groups[index] : Engine::AudioGroup{}; };
    const Ref<StadiumSoundHelper> self(this);
    using Mode = StadiumAudienceAudioPlayer::Mode;
    m_mainLoopPlayer =
        std::make_unique<StadiumAudienceAudioPlayer>(self, m_StadiumAudioSources[0], group(0), Mode::Loop);
    m_cheerMusicPlayer =
        std::make_unique<StadiumAudienceAudioPlayer>(self, m_StadiumAudioSources[1], group(1), Mode::Loop);
    m_chanceMusicPlayer =
        std::make_unique<StadiumAudienceAudioPlayer>(self, m_StadiumAudioSources[2], group(2), Mode::Loop);
    // The voices take sources and groups 3, 4 and 5, after the ambient layers, so kSourceCount has
    // to grow along with kSurpriseVoices.
    for (size_t i = 0; i < m_cheereAudioPlayers.size(); ++i) {
        m_cheereAudioPlayers[i] =
            std::make_unique<StadiumSurpriseAudioPlayer>(self, m_StadiumAudioSources[3 + i], group(3 + i));
    }
    // Forces the transition below: on a second Setup the snapshot could already be MainLoop, and
    // ChangeSnapshot would then skip the new mixer.
    m_CurrentSnapshot = SnapshotType::Unknown;
    ChangeSnapshot(SnapshotType::MainLoop);
}

StadiumSurpriseAudioPlayer* StadiumSoundHelper::SurprisePlayer(int index) const {
    if (index < 0 || index >= kSurpriseVoices) return nullptr;
    return m_cheereAudioPlayers[static_cast<size_t>(index)].get();
}

void StadiumSoundHelper::PlayStadiumAmbientSE(std::shared_ptr<Engine::AudioClip> sound, float volume,
                                              SoundManager::StadiumAudioKind kind) {
    if (!m_mainLoopPlayer) return;
    switch (kind) {
        case Kind::CheerChanceMusic:
            // Cheer and chance music exclude each other, while the main loop is left running. When
            // this fade ends, its AutoChangeSnapshot finds the chance layer still playing and
            // keeps the snapshot chosen below.
            m_cheerMusicPlayer->Stop(kCrossFadeSeconds);
            m_chanceMusicPlayer->Play(std::move(sound), volume, -1.0f, 0.0f, 0);
            ChangeSnapshot(SnapshotType::ChanceMusic);
            break;
        case Kind::CheerShout:
            m_chanceMusicPlayer->Stop(kCrossFadeSeconds);
            m_cheerMusicPlayer->Play(std::move(sound), volume, static_cast<float>(m_oneShoutLoopCount),
                                     m_oneShoutInterval, m_shoutOneTermCount);
            ChangeSnapshot(SnapshotType::CheerMusic);
            break;
        case Kind::CheerMusic:
            m_chanceMusicPlayer->Stop(kCrossFadeSeconds);
            m_cheerMusicPlayer->Play(std::move(sound), volume, static_cast<float>(m_cheerLoopCount), m_cheerInterval,
                                     m_shoutOneTermCount);
            ChangeSnapshot(SnapshotType::CheerMusic);
            break;
        default:
            m_mainLoopPlayer->Play(std::move(sound), volume, -1.0f, 0.0f, 0);
            ChangeSnapshot(SnapshotType::MainLoop);
            break;
    }
}

void StadiumSoundHelper::PlayStadiumSurpriseSE(std::shared_ptr<Engine::AudioClip> sound, float volume,
                                               AudienceSurpriseType type, AudienceSurpriseTime time) {
    if (StadiumSurpriseAudioPlayer* voice = GetSurpriseAudioPlayer(type, time)) {
        voice->Play(std::move(sound), volume, type, time);
    }
}

void StadiumSoundHelper::StopStadiumAudio(SoundManager::StadiumAudioKind kind, float fadeTime) {
    if (!m_mainLoopPlayer) return;
    switch (kind) {
        case Kind::Mainloop: m_mainLoopPlayer->Stop(fadeTime); break;
        case Kind::CheerMusic:
        case Kind::CheerShout: m_cheerMusicPlayer->Stop(fadeTime); break;
        case Kind::CheerChanceMusic: m_chanceMusicPlayer->Stop(fadeTime); break;
        case Kind::Surprise:
            for (const auto& voice : m_cheereAudioPlayers) voice->Stop(fadeTime);
            break;
        default: break;
    }
}

// Counts the playing voices and decides by that number. Types are compared by enum value, the
// higher being the stronger, and a fading voice counts as playing until its StopInternal.
StadiumSurpriseAudioPlayer* StadiumSoundHelper::GetSurpriseAudioPlayer(AudienceSurpriseType type,
                                                                       AudienceSurpriseTime time) {
    int playing = 0;
    int playingShort = 0;
    StadiumSurpriseAudioPlayer* idle = nullptr;
    for (const auto& voice : m_cheereAudioPlayers) {
        if (!voice) continue;
        if (voice->IsPlaying()) {
            ++playing;
            if (voice->TimeMode() == AudienceSurpriseTime::Short) ++playingShort;
        } else {
            idle = voice.get();
        }
    }
    // With at most one voice busy, a free one is left even after this start, so type and time do
    // not matter.
    if (playing <= 1) return idle;
    if (playing == 2) {
        // The last free voice is given without conditions only while a short reaction plays.
        // Otherwise a voice that is not short and no stronger than the newcomer must be found and
        // faded, or the newcomer gets nothing.
        if (playingShort > 0) return idle;
        for (const auto& voice : m_cheereAudioPlayers) {
            if (voice->TimeMode() != AudienceSurpriseTime::Short && voice->Type() <= type) {
                voice->Stop(kSurpriseFadeSeconds);
                return idle;
            }
        }
        return nullptr;
    }
    // With all three busy, the newcomer takes over a short voice of at most its own strength. For
    // a long reaction of value 2 against a short 1, a long 1 and a short 3, the first voice is
    // returned and the second is faded.
    StadiumSurpriseAudioPlayer* candidate = nullptr;
    for (const auto& voice : m_cheereAudioPlayers) {
        if (voice->TimeMode() == AudienceSurpriseTime::Short && voice->Type() <= type) candidate = voice.get();
    }
    if (time == AudienceSurpriseTime::Short) return candidate;
    for (const auto& voice : m_cheereAudioPlayers) {
        if (voice->TimeMode() != AudienceSurpriseTime::Short && voice->Type() < type) {
            voice->Stop(kSurpriseFadeSeconds);
            break;
        }
    }
    return candidate;
}

void StadiumSoundHelper::ChangeSnapshot(SnapshotType type) {
    if (type == m_CurrentSnapshot) return;
    // The mixer's snapshots must bear the enum's names. If one is missing, m_CurrentSnapshot stays
    // as it was, so the next request tries again.
    if (!m_stadiumMixer || !m_stadiumMixer->HasSnapshot(EnumName(type))) return;
    m_stadiumMixer->TransitionTo(EnumName(type), m_MixerTransitionTimer);
    m_CurrentSnapshot = type;
}

// Cheer is asked first, so it wins while both layers are playing during a cross-fade.
void StadiumSoundHelper::AutoChangeSnapshot() {
    if (m_cheerMusicPlayer && m_cheerMusicPlayer->IsPlaying()) {
        ChangeSnapshot(SnapshotType::CheerMusic);
    } else if (m_chanceMusicPlayer && m_chanceMusicPlayer->IsPlaying()) {
        ChangeSnapshot(SnapshotType::ChanceMusic);
    } else {
        ChangeSnapshot(SnapshotType::MainLoop);
    }
}

void StadiumSoundHelper::OnFrame() {
    if (!m_mainLoopPlayer) return;
    m_mainLoopPlayer->Update();
    m_cheerMusicPlayer->Update();
    m_chanceMusicPlayer->Update();
    for (const auto& voice : m_cheereAudioPlayers) {
        if (voice->CurrentState() == StadiumSurpriseAudioPlayer::State::Play) voice->Update();
    }
}

}  // namespace Korvex
