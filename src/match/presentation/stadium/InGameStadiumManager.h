#pragma once

#include <array>

#include "src/audio/AudienceSurprise.h"
#include "src/audio/SoundId.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

NAMED_ENUM(StadiumSituation, int, Default, Idel, InningChange, InningBatter, BatterNext, BestHit, FlyIn, FlyOut,
           FlyEnd, HomeIn, HomeInEnd, HomeRun, HomeRunEnd)
NAMED_ENUM(AudienceChannelType, int, MainLoop, Cheer, Surprise, Num)
NAMED_ENUM(CheerMusicType, int, None, Cheer, Chance)

/// The situations in which the crowd may react, as bits.
namespace AudienceSurpriseSituation {
inline constexpr unsigned OnImpact = 1;
inline constexpr unsigned OnTouchGround = 2;
inline constexpr unsigned OnJudge = 4;
inline constexpr unsigned OnStandin = 8;
inline constexpr unsigned OnOutGame = 22;
}  // namespace AudienceSurpriseSituation

/// Decides what the crowd of a match does: its ambience, the cheer or chance music of the batting side, short
/// reactions to plays, the cheering texture of a side, and the mix of the game's sound per situation.
///
/// The match's flow decides when; this decides what follows. At most one of cheer music, shouts and chance music
/// plays at a time.
class InGameStadiumManager final : public SingletonComponent<InGameStadiumManager> {
public:
    NESTED_ENUM(AudienceSurpriseLevel, int, Level1, Level2, Level3, Level4, Level5)

    /// The two team numbers are not consulted.
    void Setup(int visitor, int home);
    void Run();
    void Exit();

    /// False before `Setup`.
    bool IsActive(AudienceChannelType channel) const;
    void SetChannelActive(AudienceChannelType channel, bool activation);

    void ChangeSituation(StadiumSituation situation);
    void ChangeMusic();
    void ChangePlayBgm(bool) {}

    void PlayCheerMusic();
    void StopCheerMusic(float fadeTime);
    void PlayChance();
    void StopCheerChanceMusic(float fadeTime);
    void PlayAudienceCheeringPositive(HomeAway homeAway);
    void StopAudienceCheeringPositive(HomeAway homeAway);
    void FireAudienceSurprise(unsigned situ, AudienceSurpriseType type, AudienceSurpriseTime time);
    void StopAudienceSurprise(float fadeTime);
    void SetSurpriseSituationMask(unsigned type, bool v);

    bool isBigStage() const { return m_isBigStage; }
    bool isEnabledPlayBgm() const { return m_isEnabledPlayBgm; }
    CheerMusicType currentPlayingCheerType() const { return m_currentPlayingCheerType; }
    /// The clip that a reaction of that type and length plays, or none.
    SoundId::Stadium SurpriseClip(AudienceSurpriseType type, AudienceSurpriseTime time) const;

protected:
    void Initialize() override;

private:
    /// Whether the home team bats now.
    static bool IsHomeBatting();

    std::array<SoundId::Stadium, 10> m_audiencePositiveIdList{};
    std::array<SoundId::Stadium, 10> m_audienceReactionIdList{};
    bool m_IsSetup = false;
    bool m_isBigStage = false;
    bool m_isEnabledPlayBgm = false;
    CheerMusicType m_currentPlayingCheerType = CheerMusicType::None;
    unsigned m_SurpriseSituationMask = 0;
    std::array<bool, 3> m_channelActivations{};
    bool m_HasChannels = false;
    std::array<AudienceSurpriseLevel, 3> m_useAudienceSurpriseLevelArray{};

    REFLECT(InGameStadiumManager, Engine::Component)
};

}  // namespace Korvex
