#pragma once

#include <array>

#include "src/match/characters/RunnerAvatarSkelton.h"

namespace Korvex {

struct GameParameterConfigData;

/// The animated body of the batter: the batting half of the body's animation controller. It maps the batter's
/// requests to parameters and states, feeds the swing blend from the bat cursor (mirrored by batting side) and picks
/// the take motion after a pitch. The names hashed below are what binds the code to the animation content.
class BatterAvatarSkelton : public RunnerAvatarSkelton {
public:
    /// Once-per-swing latches of the swing's clip events.
    NESTED_ENUM(SwingEvent, int, FromEvent, EndFromEvent, BallTouch, Complete, Max)

    static constexpr int ParamInt_MissType = Engine::NameHash("MissType");
    static constexpr int ParamBoo_Step = Engine::NameHash("Step");
    static constexpr int ParamBoo_StepEnd = Engine::NameHash("StepEnd");
    static constexpr int ParamBoo_Look = Engine::NameHash("Look");
    static constexpr int ParamBoo_Bunt = Engine::NameHash("Bunt");
    static constexpr int ParamBoo_Idle = Engine::NameHash("Idle");
    static constexpr int ParamTrg_Swing = Engine::NameHash("Swing");
    static constexpr int ParamInt_LookType = Engine::NameHash("LookType");
    static constexpr int ParamFlt_SwingX = Engine::NameHash("SwingX");
    static constexpr int ParamFlt_SwingY = Engine::NameHash("SwingY");
    static constexpr int ParamBoo_Impact = Engine::NameHash("Impact");
    static constexpr int ParamBoo_ImpactFoul = Engine::NameHash("ImpactFoul");
    static constexpr int ParamFlt_SwingBlend = Engine::NameHash("SwingBlend");
    static constexpr int ParamBoo_Pose = Engine::NameHash("Pose");
    static constexpr int ParamFlt_BallY = Engine::NameHash("BallY");
    static constexpr int ParamFlt_PoseType = Engine::NameHash("PoseType");
    static constexpr int ParamFlt_SkySwingType = Engine::NameHash("SkySwingType");
    static constexpr int ParamBoo_BuntIdle = Engine::NameHash("BuntIdle");
    static constexpr int ParamBoo_BuntImpact = Engine::NameHash("BuntImpact");
    static constexpr int ParamBoo_PowerfulBunt = Engine::NameHash("PowerfulBunt");
    static constexpr int ParamBoo_BuntLook = Engine::NameHash("BuntLook");
    static constexpr int ParamBoo_OutEndWalk = Engine::NameHash("OutEndWalk");
    static constexpr int ParamBoo_Follow = Engine::NameHash("Follow");
    static constexpr int ParamTrg_BehindWalk = Engine::NameHash("BehindWalk");
    static constexpr int StateHash_Idle = Engine::NameHash("BaseLayer.Batter.Batting.Idle");
    static constexpr int StateHash_Pose = Engine::NameHash("BaseLayer.Batter.Batting.Pose");
    static constexpr int StateHash_Swing = Engine::NameHash("BaseLayer.Batter.Batting.Swing");
    /// The state is named "SwingBegin".
    static constexpr int StateHash_SwingBlend = Engine::NameHash("BaseLayer.Batter.Batting.SwingBegin");
    static constexpr int StateHash_Step = Engine::NameHash("BaseLayer.Batter.Batting.Step");
    static constexpr int StateHash_StepLoop = Engine::NameHash("BaseLayer.Batter.Batting.StepLoop");
    static constexpr int StateHash_StepEnd = Engine::NameHash("BaseLayer.Batter.Batting.StepEnd");
    static constexpr int StateHash_501_noswing = Engine::NameHash("BaseLayer.Batter.Batting.Look.noswing_501");
    static constexpr int StateHash_502_noswing = Engine::NameHash("BaseLayer.Batter.Batting.Look.noswing_502");
    static constexpr int StateHash_503_noswing = Engine::NameHash("BaseLayer.Batter.Batting.Look.noswing_503");
    static constexpr int StateHash_504_noswing = Engine::NameHash("BaseLayer.Batter.Batting.Look.noswing_504");
    static constexpr int StateHash_ball4 = Engine::NameHash("BaseLayer.Batter.Batting.Look.ball4");
    static constexpr int StateHash_Impact = Engine::NameHash("BaseLayer.Batter.Batting.ImpactSM.Impact");
    static constexpr int StateHash_ImpactFollow = Engine::NameHash("BaseLayer.Batter.Batting.ImpactSM.ImpactFollow");
    static constexpr int StateHash_BuntIdle = Engine::NameHash("BaseLayer.Batter.Batting.Bunt.BuntIdle");
    static constexpr int StateHash_BuntPose = Engine::NameHash("BaseLayer.Batter.Batting.Bunt.BuntPose");
    static constexpr int StateHash_BuntImpact = Engine::NameHash("BaseLayer.Batter.Batting.Bunt.BuntImpact");
    static constexpr int StateHash_NormalBunt = Engine::NameHash("BaseLayer.Batter.Batting.Bunt.NormalBunt");
    static constexpr int StateHash_PushBunt = Engine::NameHash("BaseLayer.Batter.Batting.Bunt.PushBunt");

    void Initialize() override;
    void Load() override { GameCharacterAvatar::Load(); }
    void PlayMove(float speed) override;
    void PlayStop() override { GameCharacterAvatar::PlayStop(); }
    bool PlayAnimationImpl(CommonAnimationType type) override;
    bool IsPlaying(CommonAnimationType type) const override;
    using GameCharacterAvatar::IsPlaying;
    void ForcePlayIdle() override;
    void ResetParameters() override;

    /// The swing blend from the bat cursor, mirrored by the side the current batter is registered to bat from.
    void SetSwingParameter(float swingX, float swingY);
    void BeginBunt();
    void EndBunt();
    void BuntImpact();
    void BuntLook(bool flag) { SetAnimParamBool(ParamBoo_BuntLook, flag); }
    void BuntIdle(bool val) { SetAnimParamBool(ParamBoo_BuntIdle, val); }
    void SetPowerfulBunt(bool normal) { SetAnimParamBool(ParamBoo_PowerfulBunt, normal); }
    void SetBuntBlend(const Vector2& blend);
    void ResetMissType() { SetAnimParamInt(ParamInt_MissType, 0); }
    /// The walk after ball four.
    void Play4Ball();
    /// The judge event: walks on ball four.
    void OnDecideJudge();
    /// The take motion of this pitch, chosen once from the call.
    void SetLookMotion();
    /// The pitch comes in toward the batter's body.
    bool CheckDangerousBall() const;
    void SetImpactFoul();
    void PlayImpact(bool isFollow);
    void PlayBunt(bool isPowerful);
    void SetFollow(bool isFollow) { SetAnimParamBool(ParamBoo_Follow, isFollow); }
    bool IsFollow() const;
    void DoBehindWalk() { SetAnimParamTrigger(ParamTrg_BehindWalk); }
    /// True the first time for that event since the latches were last cleared.
    bool CheckSwingEvents(int eve);
    void SetBatImpactIKPosition(const Vector3&, const Quaternion&) {}

    // Clip events.

    void OnBallTouchFromEvent() {}
    void OnBallTouchFromEvent_Wrapper() {}
    void OnResetSwingFlag() {}
    void OnResetSwingFlag_Wrapper() { m_Swing.fill(false); }
    void OnEndStepEnd() {}
    void OnEndStepEnd_Wrapper() { SetLookMotion(); }

private:
    /// The state of layer 0 playing now.
    int CurrentFullPathHash() const;

    const GameParameterConfigData* m_ConfigBatterRunnerAcceleration = nullptr;
    std::array<bool, 4> m_Swing{};

    REFLECT(BatterAvatarSkelton, RunnerAvatarSkelton, OnBallTouchFromEvent, OnBallTouchFromEvent_Wrapper,
            OnResetSwingFlag, OnResetSwingFlag_Wrapper, OnEndStepEnd, OnEndStepEnd_Wrapper)
};

}  // namespace Korvex
