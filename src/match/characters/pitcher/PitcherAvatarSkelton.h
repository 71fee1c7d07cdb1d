#pragma once

#include "engine/animation/NameHash.h"
#include "src/data/records/CareerEnums.h"
#include "src/match/characters/DefenseAvatarSkelton.h"

namespace Korvex {

/// A pitching form described by five pattern numbers. Nothing reads it yet.
class PitcherAvatarMotionParam {
public:
    NESTED_ENUM(eIdlePtn, int, Front_Low, Front_Normal, Front_High, Side_Low, Side_Normal, Side_High, OpenSide_Low,
                OpenSide_Normal, OpenSide_High, Max)
    NESTED_ENUM(eChangePtn, int, Low, Normal, High, Windup, Max)
    NESTED_ENUM(eLiftUpPtn, int, LegLow_HandLow, LegLow_HandNormal, LegLow_HandHigh, LegNormal_HandLow,
                LegNormal_HandNormal, LegNormal_HandHigh, LegHigh_HandLow, LegHigh_HandNormal, LegHigh_HandHigh, Max)
    NESTED_ENUM(eReleasePtn, int, LegLow_OverThrow, LegLow_ThreeQuarter, LegLow_SideThrow, LegLow_UnderThrow,
                LegNormal_OverThrow, LegNormal_ThreeQuarter, LegNormal_SideThrow, LegNormal_UnderThrow,
                LegHigh_OverThrow, LegHigh_ThreeQuarter, LegHigh_SideThrow, LegHigh_UnderThrow, Max)
    NESTED_ENUM(eFinish, int, Side, LittleFront, Front, KickBegin, Max)

    PitcherAvatarMotionParam() = default;
    PitcherAvatarMotionParam(const PitcherAvatarMotionParam& other) = default;
    PitcherAvatarMotionParam& operator=(const PitcherAvatarMotionParam& other) = default;

    int IdlePtn = 0;
    int ChangePtn = 0;
    int LiftUpPtn = 0;
    int ReleasePtn = 0;
    int FinishPtn = 0;
};

/// The pitcher's body: the idle stances before a pitch (normal and quick delivery, fresh and tired), the throw, the
/// celebrations and the release time by which the controller times the release.
class PitcherAvatarSkelton : public DefenseAvatarSkelton {
public:
    static constexpr const char* ParamFlt_Charge = "Charge";
    /// Float parameters of the pitching controller: the time from the start of the wind-up to the release, in tenths
    /// of a second.
    static constexpr int ParamFlt_ReleaseTime = Engine::NameHash("ReleaseTime");
    static constexpr int ParamFlt_QuickReleaseTime = Engine::NameHash("QuickReleaseTime");

    const int Hash_PrmRelease = Engine::NameHash("BaseLayer.Pitcher.Release");
    const int Hash_PrmQuickRelease = Engine::NameHash("BaseLayer.Pitcher.QuickRelease");
    const int Hash_PitcherIntro_L = Engine::NameHash("PitcherIntro_L");
    const int Hash_PitcherIntro_R = Engine::NameHash("PitcherIntro_R");

    /// Seconds from the start of the wind-up to the release, of the quick delivery when quick motion is in use.
    float GetReleaseTime() const;
    float GetChargeValue() const;
    void ToIdle();
    void ResetThrow();
    /// 0 fresh, 1 tired, 2 very tired. A pending return to the idle is cancelled first.
    void SetTiring(int no);
    /// The celebration, four-ball and pitcher-back parameters back to rest. The pitcher's own reset: callers who
    /// reset any body reach the fielder's, which the fielding asset needs.
    void ResetPitcherParameters();
    /// Nothing while he runs a fielder's asset.
    void ForcePlayIdle() override;
    bool PlayAnimationImpl(CommonAnimationType type) override;
    bool IsPlaying(CommonAnimationType type) const override;
    using GameCharacterAvatar::IsPlaying;
    void PlayQuestResultMotion(bool isLeft, bool isSuccess);
    void PlayCareerHighResultMotion(bool isLeft, bool isSuccess, Career::Condition condition);

    REFLECT(PitcherAvatarSkelton, DefenseAvatarSkelton)
};

}  // namespace Korvex
