/*
 * Carries a swing from the request to the batted ball. Starting the motion and judging contact are
 * separate paths: ExecSwing plays the animation and tells the umpire, while
 * OnBallTouchFromEventFromLogic starts a routine that later asks the bat. A hit then runs through
 * LateExecBattingHit and ExecHit, which launch the ball, turn the batter into a runner and set the
 * impact slow motion. The steps hand results on through members such as m_Force and m_HitResult,
 * and m_DoneHit and m_IsPlayingHit keep one pitch from being hit twice.
 */
#include <bit>
#include <cmath>
#include <cstdio>

#include "engine/animation/Animator.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/actions/batter/ActionBatterHit.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/batter/BatterServices.h"
#include "src/match/characters/batter/BattingConfig.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UITimeMenu.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/control/PlayTrace.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"

namespace Korvex {

namespace {

using Hand = Baseball::Hand;
using Anim = GameCharacterAvatar::CommonAnimationType;
using BatterServices::IsBuntMode;
using BatterServices::IsPowerfulMode;

// Multiplying by this turns radians into degrees; dividing by it goes the other way, as the bunt
// direction does.
constexpr float kRad2Deg = 57.29578f;

/// The current pitcher has let the ball go.
bool IsPitcherBallReleased(const Ref<GameCharacterController>& pitcher) {
    // No pitcher, or a character that is not a pitcher body, counts as not released.
    const Ref<PitcherControllerSkelton> body = pitcher.As<PitcherControllerSkelton>();
    return body && body->IsBallRelease();
}

}  // namespace

// The swing.

void BatterControllerSkelton::ReqSwing() {
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (camera && camera->IsCurrentFly()) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // IsSwingable also holds during a swing, so this check is what refuses a second press on the
    // same pitch.
    if (umpire && (umpire->IsBatterSwing() || umpire->Judge())) return;
    if (!IsSwingable()) return;
    ExecSwing(false);
}

// Judges no contact; the sender of the swing asks for that separately. In a replay a user's swing
// is dropped and one with isAI set still plays.
void BatterControllerSkelton::ExecSwing(bool isAI) {
    if (!isAI && InGameReplayManager::IsReplayMode()) return;
    // Goes before the animation, so the motion starts already blended toward the cursor.
    SetSwingParameters();
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->PlayAnimation(Anim::Swing);
    if (const Ref<Engine::Animator> animator = MyAnimator()) {
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::FixedStep);
    }
    // The stop comes first, so a bat still marked as swinging begins its powerful swing afresh.
    if (IsPowerfulMode() && m_BatController) {
        m_BatController->NotifyStopSwing(false);
        m_BatController->NotifyStartSwing();
    }
    // The swing is reported here, before contact is judged, so it counts even if no judgement
    // follows.
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JdBatterSwing();
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->HideUI(InGameUI::UIType::ButtonBunt);
        ui->HideUI(InGameUI::UIType::ButtonFullSwing);
    }
}

// Unlike ExecSwing it neither tells the umpire nor stores m_SwingParameterOnSwing, so a real swing
// can still follow on this pitch.
void BatterControllerSkelton::ExecPreSwing() {
    if (!BatterServices::IsTutorialEnd(TutorialId::Pitching) || InGameReplayManager::IsReplayMode()) return;
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    if (!avatar) return;
    const Ref<MitManager> mit = MitManager::I();
    const Vector2 rate = mit ? mit->GetBatPositionRate() : Vector2();
    avatar->SetSwingParameter(rate.x, rate.y);
    avatar->PlayAnimation(Anim::Swing);
    if (const Ref<Engine::Animator> animator = MyAnimator()) {
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::FixedStep);
    }
    // Clears the swing trigger, so that none is left pending once the motion has been asked for.
    avatar->ResetAnimParamTrigger(BatterAvatarSkelton::ParamTrg_Swing);
}

// Runs at the start of the swing and again when the bat judges contact, so the stored value ends
// up as the cursor position at contact. Without a MitManager the position is 0, 0.
void BatterControllerSkelton::SetSwingParameters() {
    const Ref<MitManager> mit = MitManager::I();
    const Vector2 rate = mit ? mit->GetBatPositionRate() : Vector2();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetSwingParameter(rate.x, rate.y);
    m_SwingParameterOnSwing = rate;
}

// The values wait here for OnBattingEvent, which uses them for a single judgement and drops the
// flag whatever the result.
void BatterControllerSkelton::ForceHitSetup(float x, float y, float timing) {
    m_ForceHitFlag = true;
    m_ForceHitX = x;
    m_ForceHitY = y;
    m_ForceTiming = timing;
}

// Chooses the miss reaction. Before the pitcher lets the ball go there is no reaction at all, but
// the swing is still saved for the replay.
void BatterControllerSkelton::PlayBattingFailed() {
    if (IsPitcherBallReleased(CurrentPlayers::Pitcher())) {
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        const bool judged = umpire && umpire->Judge();
        // Once the umpire has called, the score already knows about a strikeout. Before the call
        // this miss is not yet counted, so two strikes on the board mean it is the third.
        const bool strikeOut = score && (judged ? score->IsStrikeOut() : score->BallCount().strike == 2);
        if (strikeOut) {
            // A strikeout takes precedence over powerful mode. A m_skySwingType of 1 gives type 4,
            // and 2 or more gives type 3.
            m_MissType = m_skySwingType < 2.0f ? 4 : 3;
        } else {
            m_MissType = IsPowerfulMode() ? 2 : 1;
        }
        if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) {
            avatar->PlayAnimation(Anim::Miss);
            avatar->SetAnimParamFloat(BatterAvatarSkelton::ParamFlt_SkySwingType, m_skySwingType);
        }
    }
    SaveReplaySwingData();
}

// Runs when the swing clip completes. It clears the force and m_Hit but leaves m_DoneHit set, so
// the end of the animation does not reopen contact on a pitch already hit.
void BatterControllerSkelton::OnEndBatting() {
    m_IsSetupBatting = true;
    const Ref<MitManager> mit = MitManager::I();
    // The bunt stance is dropped only while CheckLockEnable holds; otherwise it lasts beyond this
    // swing.
    if (mit && mit->CheckLockEnable()) m_IsBunting = false;
    m_Force = Vector3();
    m_Hit = false;
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) {
        avatar->ResetAnimParamTrigger(BatterAvatarSkelton::ParamTrg_Swing);
    }
    if (m_BatController) m_BatController->NotifyStopSwing(false);
}

// From here on a judgement still waiting in BattingRoutine ends as a miss.
void BatterControllerSkelton::OnEndPitching() {
    m_IsEndPitching = true;
    // Fills in the timing only if no judgement has set one; a timing stored by JudgeContact is
    // kept.
    if (m_SwingTimingZ == DefaultTimingZ) {
        m_SwingTimingZ = 40;
        m_SwingTimingRawValue = -1.0f;
    }
}

bool BatterControllerSkelton::IsSwinging() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    return avatar && avatar->IsPlaying(Anim::Swing);
}

bool BatterControllerSkelton::IsSwingable() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar) return false;
    // Swing is in the list itself, so a motion begun by ExecPreSwing can still become a real
    // swing.
    for (const Anim type : {Anim::Pose_On, Anim::BuntPose, Anim::BuntIdle, Anim::BuntImpact, Anim::Step, Anim::StepLoop,
                            Anim::StepEnd, Anim::SwingIdle, Anim::Swing, Anim::SwingBlend, Anim::Noswing_501,
                            Anim::Noswing_502, Anim::Noswing_503, Anim::Noswing_504, Anim::ball4}) {
        if (avatar->IsPlaying(type)) return true;
    }
    return false;
}

// Marks the swing as ready; JudgeContact takes the mark away again at its end, hit or miss.
void BatterControllerSkelton::ResetSwing() {
    m_IsSetupSwing = true;
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnSetupBattingSwing();
}

void BatterControllerSkelton::ApplyStrikezoneAreaPractice() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!shots || !MyData()) return;
    const PitchCourseDirection d = shots->LastPitchAreaDirection();
    // The practice starts over for every pitch course; the conditions below limit only the
    // downgrade.
    MyData()->ResetPractice();
    if (shots->LastPitchCourseIsInnerForAreaChange() && d != PitchCourseDirection::MiddleCenter &&
        d != PitchCourseDirection::Out) {
        if (const std::shared_ptr<PlayerStats> stats = MyStats()) {
            // The index is mirrored: direction 2 lowers area 6, and direction 8 lowers area 0.
            // SetStrikezoneAreaPractice uses the direction it is given unchanged.
            stats->DowngradeAreaAttribute(8 - static_cast<int>(d));
        }
    }
}

void BatterControllerSkelton::SetStrikezoneAreaPractice(PitchCourseDirection direction) {
    if (!MyData()) return;
    MyData()->ResetPractice();
    // The practice has already been reset by now, so for these two directions only the downgrade
    // is skipped.
    if (direction == PitchCourseDirection::MiddleCenter || direction == PitchCourseDirection::Out) return;
    if (const std::shared_ptr<PlayerStats> stats = MyStats()) {
        stats->DowngradeAreaAttribute(static_cast<int>(direction));
    }
}

void BatterControllerSkelton::ChangeFlow(InGameManager::InGameCommonState state) {
    if (InGameManager::I()) InGameManager::I()->RequestNextState(state);
}

// Contact.

void BatterControllerSkelton::OnBallTouchFromEventFromLogic(const Vector2& direction) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if ((umpire && umpire->Judge()) || m_DoneHit) return;
    // Remembers whether this was a bunt when asked for; JudgeContact compares it with the stance
    // at the moment of judgement.
    m_IsWaitExecuteBunting = m_IsBunting;
    Vector2 aim = direction;
    if (m_IsBunting) {
        const std::shared_ptr<InGameSettings> settings = BatterServices::Settings();
        const float a = (settings ? settings->BuntDirection : 0.0f) / kRad2Deg;
        // The angle is measured from straight ahead, the y axis: 0 degrees gives (0, 1) and 30
        // gives (0.5, 0.87). OnBattingEvent turns these back into 90 and 60 degrees, measured from
        // the x axis.
        aim = Vector2(std::sin(a), std::cos(a));
    }
    ExecBatting(Vector3(aim.x, aim.y, 0.0f));
}

// Returns before anything is judged; the outcome appears in the members only once the routine has
// run.
void BatterControllerSkelton::ExecBatting(const Vector3& direction) {
    StartRoutine(BattingRoutine(direction));
}

// Takes the direction by value, because the caller's temporary is gone by the time the routine
// resumes.
Routine BatterControllerSkelton::BattingRoutine(Vector3 direction) {
    // The swing meets the ball one frame of the match's full rate after the frame that read the press. A longer frame
    // would carry that moment past the ball, so the judgement is taken at the end of the last frame before it, with
    // the ball where its flight puts it at the moment.
    co_await EndOfFrame();
    // The length of the current frame decides how many more frame ends to wait for; with none, the
    // judgement follows at once.
    const MitManager::SwingJudgement judgement = MitManager::SwingJudgementAfter(Time::UnscaledDelta());
    for (int i = 0; i < judgement.frameEnds; ++i) co_await EndOfFrame();
    // The remainder is in real seconds while the ball flies in match time, so it is scaled: 0.004
    // s at half speed moves the ball ahead by 0.002 s.
    JudgeContact(direction, judgement.beyond * Time::Scale());
}

// Sorts out the swings that cannot meet the ball, then lets the bat judge the rest with the ball
// placed `ahead` seconds further on.
void BatterControllerSkelton::JudgeContact(const Vector3& direction, float ahead) {
    // These misses skip OnBattingEvent, so this function leaves the swing timing and the last hit
    // result as they were.
    const auto missed = [this] {
        PlayBattingFailed();
        if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayBatttingTimingResult(false);
    };
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<MitManager> mit = MitManager::I();
    const Ref<BallBehaviour> pitched = shots ? shots->PitchingBallBehaviour() : nullptr;
    // The frame that would move the ball to the moment of the swing ends the pitch's flight first.
    const bool endsBefore = ahead > 0.0f && pitched && pitched->IsValid() && !shots->IsPitchFlyingAhead(ahead);
    // A bunt pulled back between the request and the judgement misses, wherever the ball is.
    if (m_IsWaitExecuteBunting && !m_IsBunting) {
        missed();
    } else if (m_IsEndPitching || endsBefore) {
        missed();
    } else {
        // Must be set before the timing and the bat are judged, so both see the ball at the same
        // moment, and is put back to 0 afterwards so later readers get its present place.
        if (mit) mit->SetJudgedAhead(ahead);
        m_SwingTimingZ = shots ? shots->TimingIndexAhead(ahead) : 0;
        m_SwingTimingRawValue = mit ? mit->JudgeJustmeatTiming() : 0.0f;
        BattingTimingResult timing = BattingTimingResult::Miss;
        const BatJudgeResult result = OnBattingEvent(Vector2(direction.x, direction.y), timing);
        if (mit) mit->SetJudgedAhead(0.0f);
        if (result.result == BatHitResult::Hit) {
            // Set before the launch, so any further contact request on this pitch is ignored.
            m_DoneHit = true;
            m_HitResult = result;
            LateExecBattingHit();
        }
        // Sent whenever the bat was asked, hit or miss, and after the hit has been launched; the
        // early misses above do not send it.
        if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnBattingSwing();
    }
    m_IsSetupSwing = false;
}

// Asks the bat for timing first and contact second, then scales the force into m_Force. The
// returned result keeps the bat's own unscaled force; the launch uses m_Force.
BatJudgeResult BatterControllerSkelton::OnBattingEvent(const Vector2& hDirection, BattingTimingResult& timing) {
    timing = BattingTimingResult::Normal;
    BatJudgeResult result;
    const Ref<BatControllerSkelton> bat = m_BatController;
    const bool forced = m_ForceHitFlag;
    // Homing must be on before the bat is asked anything, and stays on until both judgements are
    // done.
    if (forced && bat) bat->BeginHomingMode(m_ForceHitX, m_ForceHitY, m_ForceTiming);
    if (bat) {
        const bool straight = hDirection.x == 0.0f && hDirection.y == 0.0f;
        // Angles count from the x axis, so 90 is straight ahead. A zero direction needs its own
        // case, since atan2 of two zeros gives 0, which would point to the side.
        bat->SetForceHorizontalDirecton(straight ? 90.0f : std::atan2(hDirection.y, hDirection.x) * kRad2Deg);
    }
    const bool timingOk = bat && bat->JudgeSwingTimingSuccess();

    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const PitchingTimingResult pitcherTiming =
        shots ? shots->CurrentSelectPitchTiming() : PitchingTimingResult::Perfect;
    const PitchType pitchType = shots ? shots->CurrentSelectPitchType() : PitchType::Straight;
    const int power = MyData() ? MyData()->Power() : 0;
    const int trajectory = MyData() ? MyData()->Trajectory() : 0;
    // The bat reports a miss in two ways: by returning false, or by returning true with a Miss in
    // the result. Both end in PlayBattingFailed.
    const bool ok = bat && bat->JudgeBatResult(power, trajectory, pitcherTiming, pitchType, result, false, false);
    if (ok) {
        SetSwingParameters();
        m_Force = result.force;
        // Judged on the bat's raw force, before the pitcher's timing and the power rate change it.
        timing = bat->JudgeTimingResult(result.force);
        const Ref<MitManager> mit = MitManager::I();
        const float f = mit ? mit->GetAdjPitcherTimingForce(pitcherTiming) : 1.0f;
        if (IsBuntMode()) {
            // A bunt overwrites the power rate; other swings keep the one already in m_PowerRate.
            m_PowerRate = IsPowerfulMode() ? BattingConfig::Row(m_ConfigHitPowerBunt).param4 : 1.0f;
        }
        // The factors multiply: a pitcher factor of 1.1 with a power rate of 0.5 leaves 0.55 of
        // the bat's force.
        m_Force = m_Force * f * m_PowerRate;
        if (result.result == BatHitResult::Miss) {
            PlayBattingFailed();
        } else if (result.result == BatHitResult::Hit) {
            m_Hit = true;
        }
    } else {
        const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
        const bool batting = InGameManager::I() && InGameExtension::IsBatting(InGameManager::Phase());
        // Early or late is shown only when timing was what failed. A well-timed swing that passes
        // the ball, a bunt, or a swing before the release gets no such message here.
        if (batting && pitcher && !timingOk && IsPitcherBallReleased(pitcher) && !m_IsBunting) {
            const Ref<MitManager> mit = MitManager::I();
            if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayBatttingTimingResult(!(mit && mit->IsSwingLate()));
        }
        PlayBattingFailed();
    }
    // A bunt plays no swing motion and so skips ExecSwing; this call makes the umpire count the
    // attempt too.
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JdBatterSwing();
    m_LastHitResult = result.result;
    m_LastJudgeSwingTimingSuccessForTutorial = timingOk;
    if (forced && bat) bat->EndHomingMode();
    m_ForceHitFlag = false;
    return result;
}

void BatterControllerSkelton::LateExecBattingHit() {
    Vector3 force = m_Force;
    const Ref<MitManager> mit = MitManager::I();
    Vector3 impact = mit ? mit->GetImpactPosition() : Vector3();
    bool powerful = IsPowerfulMode();
    ImpactRangeType type = m_HitResult.range;
    // The arguments go by reference so that recorded values can replace the judged ones; this has
    // to happen before they are sent or launched.
    LoadReplayHitData(force, impact, powerful, type);
    // Online, the batting side alone sends the hit, with the same values it launches itself.
    if (!MatchNet::IsStandAlone() && InGameManager::I() && InGameManager::IsBattingPhase()) {
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        const float progress = shots ? shots->PitchProgress() : 0.0F;
        MatchPeer::SendHit(force, impact, IsBuntMode(), powerful, type, progress);
        // Must be checked before ExecHit, which may set m_IsPlayingHit.
        if (!m_IsPlayingHit) MatchPeer::AlignLeadAtContact(progress);
    }
    ExecHit(force, impact, IsBuntMode(), powerful, type);
}

void BatterControllerSkelton::ExecHit(const Vector3& force, const Vector3& impactPosition, bool bunt, bool powerful,
                                      ImpactRangeType type) {
    // MakeBatterRunner sets this flag only when the batter really becomes a runner, so a foul tip
    // or a ball fouled out of the park leaves it unset.
    if (m_IsPlayingHit) return;
    if (PlayTrace::IsOn()) {
        PlayTrace::Contact(InGameManager::I() && !InGameManager::IsBattingPhase());
        std::string launch = "launch";
        for (const float value : {force.x, force.y, force.z, impactPosition.x, impactPosition.y, impactPosition.z}) {
            // Writes each float as its exact bits, so two traces can be compared without rounding:
            // 1.0 becomes 3f800000. A space, eight digits and the terminator take 10 of the 12
            // bytes.
            char bits[12];
            std::snprintf(bits, sizeof bits, " %08x", std::bit_cast<uint32_t>(value));
            launch += bits;
        }
        PlayTrace::Note(launch + " bunt " + std::to_string(bunt) + " powerful " + std::to_string(powerful) + " range " +
                        std::to_string(static_cast<int>(type)));
    }
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) {
        avatar->SetAnimParamInt(BatterAvatarSkelton::ParamInt_MissType, 0);
    }
    // The launch comes first: the umpire's figures and the foul checks in MakeBatterRunner both
    // read the batted ball from the field.
    ShotBattingBall(force, impactPosition, bunt, powerful);
    GatherHitInformation(bunt, force);
    SetCurrentLookAtTarget(nullptr);
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnImpact();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->StartSupervising();
    SoundId::InGame sound = SoundId::InGame::Bat_Hit_Normal;
    if (m_BatController) {
        m_BatController->PlayCheerSe(force);
        // The sound chosen by the bat also selects the slow motion in SetImpactSlow; without a bat
        // the normal hit sound stands in.
        sound = m_BatController->PlayHitEffect(bunt);
    }
    MakeBatterRunner(bunt, powerful, sound);
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!InGameReplayManager::IsReplayMode() && camera && score && score->IsMyTeamAttack()) {
        const Ref<PictureCameraController> pictures = camera->PictureCameraController();
        const Ref<GameCharacterAvatar> body = MyAvatar();
        if (pictures && body) pictures->TakeBatterPicture(&body->Object(), m_CurrentBattingHands, m_IsBunting, 0.12F);
    }
    SaveReplayHitData(force, impactPosition, powerful, type);
}

void BatterControllerSkelton::ShotBattingBall(const Vector3& force, const Vector3& impactPosition, bool bunt,
                                              bool powerful) {
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StartFrameCount();
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
        // The pitched ball goes before the batted one is created; in the other order this call
        // could remove the new ball.
        shots->DestroyBall();
        shots->Hit(impactPosition, force, bunt, powerful);
    }
}

void BatterControllerSkelton::GatherHitInformation(bool bunt, const Vector3& force) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    umpire->SetIsBatterBunt(bunt);
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // Without a ball in the field the bunt flag is still recorded, but the umpire gets no fall
    // point or height.
    if (const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr) {
        umpire->AggregateBattedBallProperty(force, ball->PredictionFallPoint(), ball->MaxHeight());
    }
}

// Decides what the hit leads to. Three cases return early without a runner, impact action or slow
// motion; the rest take the full path to the end.
void BatterControllerSkelton::MakeBatterRunner(bool bunt, bool powerful, SoundId::InGame soundId) {
    const Ref<InGameManager> manager = InGameManager::I();
    // In phases that need no runner the ball is simply followed in the fly state.
    if (manager && InGameExtension::IsUnnecessaryRunner(InGameManager::Phase())) {
        manager->RequestNextState(InGameManager::InGameCommonState::Fly);
        return;
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    // A foul tip is called a strike at once and its ball removed; the fly state is not requested.
    if (ball && ball->IsScheduledFoulChip()) {
        if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnJudge(UmpireJudgeType::Strike);
        if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
        if (avatar) avatar->SetImpactFoul();
        return;
    }
    // Only a foul that leaves the park stops here. A foul that stays inside goes on below and gets
    // a runner like a fair ball.
    if (ball && ball->IsScheduledToFoul() && ball->IsOutOfTheParkFoul()) {
        if (manager) manager->RequestNextState(InGameManager::InGameCommonState::Fly);
        if (avatar) avatar->SetImpactFoul();
        return;
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->SpawnRunner(this, false);
    }
    if (manager) manager->RequestNextState(InGameManager::InGameCommonState::Fly);
    ChangeControlState(ControlState::AI);
    ChangeImpactMotion(bunt, powerful, soundId);
    m_IsPlayingHit = true;
}

void BatterControllerSkelton::ChangeImpactMotion(bool bunt, bool powerful, SoundId::InGame soundId) {
    if (AI::InGameAIMaster::IsValid()) {
        AI::ActionBatterHit* action = AI::InGameAIMaster::I()->GetAction<AI::ActionBatterHit>();
        // The action is asked for by type from the AI master, so it must be set up for this batter
        // and hit before it becomes current.
        action->Setup(this, bunt, powerful);
        ChangeAction(action);
    }
    SetImpactSlow(soundId);
}

void BatterControllerSkelton::SetImpactSlow(SoundId::InGame soundId) {
    const Ref<InGameManager> manager = InGameManager::I();
    const GameParameterConfigData* slow = manager ? manager->ConfigImpactSlowScale() : nullptr;
    // Without its row the match keeps its speed: a scale of 0 would stop it.
    if (!slow) return;
    const GameParameterConfigData& row = *slow;
    // The first parameter serves the normal hit and any sound without a case below.
    float scale = row.param1;
    switch (soundId) {
        case SoundId::InGame::Bat_Hit_Good: scale = row.param2; break;
        case SoundId::InGame::Bat_Hit_Best: scale = row.param3; break;
        case SoundId::InGame::Bat_Hit_Graze: scale = row.param4; break;
        case SoundId::InGame::Bat_Bunt_Normal: scale = row.param5; break;
        default: break;
    }
    const Ref<TimeManager> time = TimeManager::I();
    if (!time) return;
    // The time menu holds the match still; its closing sets its own scale first, so this one comes a frame later.
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UITimeMenu> menu = ui ? ui->GetUITimeMenu() : nullptr;
    // Both conditions are needed: if time stands still without the menu showing, the scale is set
    // at once.
    if (time->CurrentTimeScale() == 0.0f && menu && menu->IsShow()) {
        StartRoutine(SetImpactSlowLater(scale));
        return;
    }
    time->SetTimeScale(scale);
}

Routine BatterControllerSkelton::SetImpactSlowLater(float scale) {
    // Waits in real time, about 0.017 s, because a wait in match time would not advance while the
    // scale is 0.
    co_await RealSeconds(1.0f / 60.0f);
    if (const Ref<TimeManager> time = TimeManager::I()) time->SetTimeScale(scale);
}

}  // namespace Korvex
