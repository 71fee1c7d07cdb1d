#pragma once

#include <array>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/ball/zone/SwingZone.h"

namespace Engine {
class BoxCollider;
class Camera;
class Collider;
}  // namespace Engine

namespace Korvex {

class BallBehaviour;
class GameCharacterController;
class UINormalBatting;
class UINormalPitching;
struct GameParameterConfigData;

/// The catcher's verdict on where the pitch crossed the zone.
NAMED_ENUM(CatchType, int, Unknown, Catcher_Strike, Catcher_Ball)

/// The match scene's one judge of where and when bat and ball meet, and of strikes and balls.
///
/// Depths are world z in metres; the pitch travels toward decreasing z. The swing and lock zones give how far in front
/// of (fore) and behind (back) their centre a pitched ball may be; the timing windows are fractions of those lengths.
/// The strike zone is the box collider of `m_Strikezone`, centred on its object, in the plane facing the pitcher.
/// Without a valid pitched ball every depth question answers neutrally (false, or 0).
///
/// It is also the match's doorway to the batting and pitching panels: the bat cursor, the ball cursor and their
/// overlap, which decide contact.
class MitManager final : public SingletonComponent<MitManager> {
public:
    NESTED_ENUM(MitSetMode, int, None, BattingInit, BattingBunt, BattingPowerful, BattingPitching, BattingNextInit,
                BattingResult, PitchingInit, PitchingPitch, PitchingResult, PitchingNextInit)

    /// Metres added to the zone's width and height for the near-miss test.
    static constexpr Vector2 DelicateBallAddSize{0.05f, 0.05f};

    /// Once, when the match scene (or the fielding practice) is set up: moves the zones to the contact point and
    /// loads the configuration.
    void Setup();
    void Shutdown() {}

    // Timing.

    /// The grade of a swing with the pitched ball at depth `z`.
    TimingType CalcSwingTiming(float z) const;
    /// The ball at depth `z` is near enough for the cursor to lock.
    bool CheckLockEnable(float z) const;
    /// True once the umpire has judged the pitch; false without a valid ball.
    bool CheckLockEnable() const;
    /// The pitched ball's depth grades Normal, Good or Perfect.
    bool CheckSwingSuccess() const;
    bool SwingTimingSuccess() const { return CheckSwingSuccess(); }
    /// +1 with the ball at the swing zone's front edge (early), 0 at its centre, -1 at its back edge (late).
    float JudgeJustmeatTiming() const;
    /// The same measure of a swing with the pitched ball at depth `z`, beyond the zone's edges too: its distance in
    /// front of the zone's centre as a share of the front reach, or behind it as a negative share of the back reach.
    /// Infinite in front of a zone that reaches nowhere in front, and 0 without a zone.
    float SwingTimingRateAt(float z) const;
    /// The pitched ball's depth less the swing zone's.
    float GetSubJustmeat() const;
    /// The ball is at or beyond the swing zone's back edge.
    bool IsSwingLate() const;

    /// When a swing pressed in the current frame is judged: after the end of this frame and `frameEnds` more, with
    /// the ball `beyond` seconds of flight further. The swing meets the ball one step of the match's full rate after
    /// the end of the frame that read the press, however long the frames are: where that moment falls inside a frame,
    /// it is judged at the end of the frame before, with the ball where its flight puts it at the moment.
    struct SwingJudgement {
        int frameEnds = 0;
        float beyond = 0.0f;
    };
    static SwingJudgement SwingJudgementAfter(float frame);
    /// Until reset to 0, the depth questions of a swing's judgement take the pitched ball `seconds` of flight beyond
    /// where it was last moved.
    void SetJudgedAhead(float seconds) { m_JudgedAheadSeconds = seconds; }
    float JudgedAhead() const { return m_JudgedAheadSeconds; }

    // Strike zone.

    /// Where the impact marker lies across the strike zone: 0 at its -x edge, 1 at its +x edge.
    float GetBallInoutOnStrikeZone() const;
    /// The zone's rectangle in the x-y plane, grown by the given sizes around its centre.
    Rect GetStirkezoneRect(float addSizeX, float addSizeY) const;
    /// The call on the point where the last pitch crossed the zone's plane, with this pitch's fluctuation.
    CatchType JudgeCatcherResult() const;
    CatchType JudgeCatcherResultInternal(const Vector3& pos) const;
    CatchType JudgeImpactPointOnCatcherResult() const;
    bool IsStrikeCurrentImpactPosition() const {
        return JudgeImpactPointOnCatcherResult() == CatchType::Catcher_Strike;
    }
    /// The last pitch crossed within 5 cm of the zone, without fluctuation.
    bool IsDelicateBall() const;
    /// Draws the next call's change of the zone's size from the StrikeZone stream.
    void ResetStrikeZoneFluctuation();
    const Vector2& StrikeZoneFluctuation() const { return m_strikeZoneFluctuation; }
    /// The factor on the batted ball's launch vector for the pitcher's timing result; Miss reads Bad's.
    float GetAdjPitcherTimingForce(PitchingTimingResult timing) const;

    // Zone rates: -1 to 1 between the zone's edges, 0 at its centre, y upward.

    Vector2 GetPositionRateOnStrikeZone(const Vector3& point) const;
    Vector2 GetPositionRateOnStrikeZoneClamp(const Vector3& point) const;
    Vector3 GetPositionOnStrkeZoneRate(const Vector2& rate) const;
    void UpdateImpactPosition(const Vector2& vRate);
    void SetImpactPosition(float xRate, float yRate);
    void UpdateImpactPositionXY(const Vector3& position);
    void SetImpactPosition(const Vector3& pos);
    Vector3 GetImpactPosition() const;

    /// The pitch's target point.
    Vector3 ReleaseStrike() const { return GetImpactPosition(); }
    /// The current pitcher's ball-hand bone.
    Vector3 ReleaseStart() const;
    const Vector3& ReleaseCatch() const { return m_CatchPoint; }
    void SetReleaseCatch(const Vector3& point) { m_CatchPoint = point; }
    const Ref<SceneObject>& ImpactPointMarker() const { return m_ImpactPosition; }
    const Ref<SceneObject>& Strikezone() const { return m_Strikezone; }
    Ref<Engine::BoxCollider> StrikeZoneCollider() const;
    /// The zone of the swing, and the one in which a hybrid swing locks on, both measured against the ball's z.
    Ref<Korvex::SwingZone> SwingZone() const { return m_SwingZone; }
    Ref<Korvex::SwingZone> LockZone() const { return m_LockZone; }
    float StrikeZoneDiagonalLength() const;
    const Vector3& StrikeZoneBasePosition() const { return m_StrileZoneBasePosition; }

    // The batting and pitching panels.

    /// The ball cursor's offset from the bat's core, x along the bat and y across it, in rates of half the core.
    Vector3 JudgeJustmeatBat() const;
    /// The bat's core touches the ball cursor.
    bool OverlapBatterBatOnBall() const;
    Vector2 ClampBatRange(const Vector2& pos, float swingCursorSensitivity) const;
    void SetBatPosition(const Vector2& pos, float swingCursorSensitivity);
    void SetBatPositionRate(const Vector2& rate);
    Vector2 GetBatPositionRate() const;
    Vector2 GetMitPositionRate() const;
    void ApplyBatAutoAim();
    Vector3 PositionRateToWorldPosition(const Vector2& rate) const;
    void SetPitchingMitPositionRate(const Vector2& rate);
    void SetMitIntersect(const Vector3& pos);
    void SetVisibleMittArea(bool visible);
    void BeginPowerful();
    void EndPowerful();
    void BeginBunt();
    void EndBunt();
    void PlayPreCircleAnimation(float delay, float time, Ref<GameCharacterController> pitcher);
    void PlayBatterBallIconAnimation();
    void StopBatterMitAnimation();
    void OnResetMitUI();
    void OnStartPitchingPlay();
    void OnBeginPitching() { OnStartPitchingPlay(); }
    void OnBallCatchResult();
    void SetupStrikezone();
    bool VerifyUI() const;
    Rect GetPitchingMitCursorRange() const;
    Ref<Engine::Camera> GetMitCamera() const;
    bool IsValidUI() const { return m_isValidUI; }
    bool IsValidMeet() const;

    bool IsTouchEnable() const { return false; }
    bool IsHitSwipeLine(Ref<Engine::Collider>) const { return false; }
    void JudgeDangerZone() {}
    void OnPitcherRelease() {}
    Vector3 ConvertJustmeatToReal(const Vector3& justmeat) const;
    Vector3 ConvertRealToJustmeat(const Vector3& real) const;

protected:
    void Initialize() override {}

private:
    /// The pitched ball when it is valid.
    static Ref<BallBehaviour> ValidPitchedBall();
    /// The depth of the pitched ball as a swing is judged.
    float JudgedDepth(const BallBehaviour& ball) const;
    /// Fore and back of a zone, shrunk for the powerful swing.
    static float Fore(const Korvex::SwingZone& zone);
    static float Back(const Korvex::SwingZone& zone);
    static Ref<UINormalBatting> BattingPanel();
    static Ref<UINormalPitching> PitchingPanel();

    Ref<SceneObject> m_Strikezone;
    Vector3 m_StrileZoneBasePosition;
    Ref<Korvex::SwingZone> m_SwingZone;
    Ref<Korvex::SwingZone> m_LockZone;
    Ref<SceneObject> m_ImpactPosition;
    Vector3 m_CatchPoint;
    bool m_isValidUI = false;
    const GameParameterConfigData* m_ConfigBattingTiming = nullptr;
    std::array<const GameParameterConfigData*, 5> m_ConfigPitchingTimingAffectBatter{};
    const GameParameterConfigData* m_ConfigStrikeZoneFluctuation = nullptr;
    Vector2 m_strikeZoneFluctuation;
    float m_JudgedAheadSeconds = 0.0f;

    REFLECT(MitManager, Component, m_Strikezone, m_SwingZone, m_LockZone, m_ImpactPosition)
};

}  // namespace Korvex
