// The music: two players, so that the next piece fades in while the last one fades out.

#include "engine/tween/Tweens.h"
#include "src/audio/SoundManager.h"
#include "src/audio/table/SETable.h"

namespace Korvex {
namespace {

/// At or below this a fade is no fade.
constexpr float kShortestFade = 0.01F;

}  // namespace

void SoundManager::SetupMusicPlayers() {
    // Running this again keeps the root and the players that exist and fills in the ones that are
    // missing.
    if (!m_bgmAudioSourceRoot) m_bgmAudioSourceRoot = SceneObject::Create("BgmAudioSource", Object());
    const Engine::AudioGroup group = GetAudioMixerGroup(kBgmGroup);
    for (Ref<Engine::AudioPlayer>& player : m_bgmAudioSources) {
        if (!player) {
            player = m_bgmAudioSourceRoot->AddComponent<Engine::AudioPlayer>();
            player->SetPriority(0);
            player->SetFalloff({.blend = 0});
            player->SetLoop(false);
            player->SetEnabled(true);
            player->SetVolume(volumeBGM);
            player->Stop();
        }
        // Outside the check above, so players that already existed also move to the group just
        // looked up.
        player->SetGroup(group);
    }
}

void SoundManager::PlayBgm(SoundId::BGM bgmId, bool noLoop, float fadeTime) {
    // Tested before the comparison with the current id, so None fades out even when no music is
    // current.
    if (bgmId == SoundId::BGM::None) {
        m_currentBgmId = SoundId::BGM::None;
        FadeOutBgm(fadeTime);
    } else if (bgmId == m_currentBgmId) {
        if (m_audioSourceBGM) m_audioSourceBGM->SetLoop(!noLoop);
    } else {
        // The order matters: FadeOutBgm moves on to the other player, and FadeInBgm then starts on
        // it. The other way round, the new piece would be the one faded out.
        FadeOutBgm(fadeTime);
        FadeInBgm(bgmId, noLoop, fadeTime);
    }
}

void SoundManager::StopBgm(float fadeTime) {
    m_currentBgmId = SoundId::BGM::None;
    FadeOutBgm(fadeTime);
}

bool SoundManager::IsPlayingBgm() const {
    // Looks at both players, so this stays true while an old piece is still fading out after
    // StopBgm.
    return std::ranges::any_of(m_bgmAudioSources, [](const auto& player) { return player && player->IsPlaying(); });
}

void SoundManager::FadeOutBgm(float fadeTime) {
    // The fade-in writes to whichever player is current, so if it ran on past the swap below it
    // would change the volume of the wrong one.
    m_BgmFadeIn.Kill();
    // With two players, the one still fading is the one needed next. Its fade is cut short and the
    // player emptied, so a third piece in quick succession ends the first at once.
    if (m_audioSourceFadeOutBGM) {
        m_BgmFadeOut.Kill();
        OnCompleteFadeOut();
    }
    m_audioSourceFadeOutBGM = m_audioSourceBGM;
    // Swaps the roles. With piece A on player 1, the number becomes (1 + 1) % 2 = 0: player 1
    // fades out and player 0 becomes current.
    RefreshCurrentBgmAudioSourceNo();
    m_audioSourceBGM = m_bgmAudioSources[m_currentBgmAudioSourceNo];
    // With nothing audible to fade, or a fade of 0.01 seconds or less, the old player is released
    // right away.
    if (fadeTime <= kShortestFade || !m_audioSourceFadeOutBGM || !m_audioSourceFadeOutBGM->IsPlaying()) {
        OnCompleteFadeOut();
        return;
    }
    // Starts at the player's present volume, so a piece stopped halfway through its fade-in sinks
    // from there instead of jumping up first.
    m_BgmFadeOut = Engine::Tweens::FromTo<float>(Bind(this, &SoundManager::SetAudioSourceFadeOutBGMVolume),
                                                 m_audioSourceFadeOutBGM->Volume(), 0, fadeTime)
                       .SetEase(Engine::Ease::InOutQuad)
                       .SetTarget(this)
                       .SetId("SoundManager_BGMFadeOut")
                       .OnComplete(Bind(this, &SoundManager::OnCompleteFadeOut));
}

void SoundManager::FadeInBgm(SoundId::BGM bgmId, bool noLoop, float fadeTime) {
    m_currentBgmId = bgmId;
    m_audioSourceBGM = m_bgmAudioSources[m_currentBgmAudioSourceNo];
    if (!m_audioSourceBGM) return;
    const SETable::Data& row = SETable::I()->GetSeData(static_cast<int>(bgmId));
    Clip clip = GetBgmAudioClip(static_cast<int>(bgmId));
    // Without a clip the player is silenced, and the previous piece still fades out.
    if (!clip) {
        m_audioSourceBGM->Stop();
        return;
    }
    m_audioSourceBGM->SetLoop(!noLoop);
    m_audioSourceBGM->SetEnabled(true);
    m_audioSourceBGM->SetClip(std::move(clip));
    // With volumeBGM at 1 and a scale of 0.5 in the table, the piece plays at 0.5. Without a fade
    // this is final; otherwise it is read back below as the target and the volume drops to 0.
    m_audioSourceBGM->SetVolume(volumeBGM * row.volumeScale);
    m_audioSourceBGM->Play();
    if (fadeTime > kShortestFade && m_audioSourceBGM->IsPlaying()) {
        const float target = m_audioSourceBGM->Volume();
        m_audioSourceBGM->SetVolume(0);
        m_BgmFadeIn =
            Engine::Tweens::FromTo<float>(Bind(this, &SoundManager::SetAudioSourceBGMVolume), 0, target, fadeTime)
                .SetEase(Engine::Ease::OutCubic)
                .SetTarget(this)
                .SetId("SoundManager_BGMFadeIn");
    }
}

void SoundManager::SetAudioSourceBGMVolume(float volume) {
    if (m_audioSourceBGM) m_audioSourceBGM->SetVolume(volume);
}

void SoundManager::SetAudioSourceFadeOutBGMVolume(float volume) {
    if (m_audioSourceFadeOutBGM) m_audioSourceFadeOutBGM->SetVolume(volume);
}

void SoundManager::OnCompleteFadeOut() {
    // The member is emptied first, which marks the fade as over for IsFadeOut. With no player
    // fading, nothing happens, so FadeOutBgm can call this in every case.
    if (const Ref<Engine::AudioPlayer> player = std::exchange(m_audioSourceFadeOutBGM, nullptr)) {
        player->SetClip(nullptr);
        player->Stop();
    }
}

}  // namespace Korvex
