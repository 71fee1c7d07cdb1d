/*
 * Records a batter's turn for the replay and stages what follows the pitch: the home run
 * follow-through, the scene after a run scores and the walk back to the bench. The save methods
 * fill one replay record, and LoadReplayHitData puts the hit's values back into the same swing
 * state. IsHomerunFollowSwing decides for both the camera and the swing motion whether the
 * follow-through is shown. The scoring scene runs as a coroutine in which the body's motion
 * returns a staging code, the code picks the camera clip, and the clip decides which coach or
 * pitcher joins in.
 */
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/batter/BatterServices.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

using Hand = Baseball::Hand;
using Anim = GameCharacterAvatar::CommonAnimationType;
using BatterServices::IsBuntMode;
using BatterServices::IsPowerfulMode;

constexpr float kWalkToBenchSpeed = 1.5f;

constexpr float kWalkToBenchAcceleration = 10.0f;

}  // namespace

// Replay records.

ReplayDataBatting BatterControllerSkelton::MakeReplayRecord() const {
    // Holds what the three save methods have in common. The swing and batted flags are not set
    // here, so a caller that needs them must set them. Without player data the id is 0, and
    // without settings the steal fields keep the record's own initial values.
    ReplayDataBatting record;
    record.PlayerId = MyData() ? MyData()->Id() : 0;
    record.TeamId = static_cast<int>(homeAway());
    record.Bunt = m_IsBunting;
    if (const std::shared_ptr<InGameSettings> settings = BatterServices::Settings()) {
        record.isStealAttempt = settings->AttemptSteal;
        record.StealDelayFrame = settings->StealDelayFrame;
    }
    return record;
}

// The hit record is the one that carries force, impact position, range type and swing parameter;
// LoadReplayHitData reads these same fields back, so a field added on one side is needed on the
// other too.
void BatterControllerSkelton::SaveReplayHitData(const Vector3& force, const Vector3& impactPosition, bool powerful,
                                                ImpactRangeType type) {
    if (!InGameReplayManager::I()) return;
    ReplayDataBatting record = MakeReplayRecord();
    record.IsSwing = true;
    record.IsBatted = true;
    record.Force = force;
    record.ImpactPosition = impactPosition;
    record.powerfulMode = powerful;
    record.rangeType = type;
    // OnLateUpdate refreshes this member while the user swings, so the record gets the last blend
    // sent to the body before the save.
    record.swingParameter = m_SwingParameterOnSwing;
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay->IsRecordMode()) replay->SaveCurrentBattingReplayData(record);
}

// A swing without contact: IsSwing is set while IsBatted, the force and the impact position are
// left alone.
void BatterControllerSkelton::SaveReplaySwingData() {
    if (!InGameReplayManager::I()) return;
    ReplayDataBatting record = MakeReplayRecord();
    record.IsSwing = true;
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay->IsRecordMode()) replay->SaveCurrentBattingReplayData(record);
}

void BatterControllerSkelton::SaveReplayNoSwingData() {
    if (!InGameReplayManager::I()) return;
    const ReplayDataBatting record = MakeReplayRecord();
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    // Unlike the two swing saves, this one gives way when a record is already set. Without that
    // test, a late call would replace a swing or a hit with a record that shows neither.
    if (replay->IsRecordMode() && !replay->IsSetSaveCurrentBattingReplayData()) {
        replay->SaveCurrentBattingReplayData(record);
    }
}

// Outside replay mode the method returns before it writes anything, so the four references keep
// the caller's values and must hold usable ones beforehand. In replay mode it also overwrites the
// swing parameter member.
void BatterControllerSkelton::LoadReplayHitData(Vector3& force, Vector3& impactPosition, bool& powerful,
                                                ImpactRangeType& type) {
    if (!InGameReplayManager::IsReplayMode()) return;
    const ReplayDataBatting& record = InGameReplayManager::I()->GetBattingReplayData();
    force = record.Force;
    impactPosition = record.ImpactPosition;
    powerful = record.powerfulMode;
    type = record.rangeType;
    m_SwingParameterOnSwing = record.swingParameter;
}

// After the hit.

bool BatterControllerSkelton::IsHomerunFollowSwing() {
    // The tests run from cheap to specific: the last result was a hit, the predicted drop area is
    // one of the three home run areas, the phase is batting, and the ball itself agrees. A missing
    // manager or ball counts as no.
    if (m_LastHitResult != BatHitResult::Hit) return false;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field || !InGameManager::I()) return false;
    const FieldAreaAttributeType area = field->JudgeHitBallDropArea();
    if (area != FieldAreaAttributeType::HomerunLeft && area != FieldAreaAttributeType::HomerunCenter &&
        area != FieldAreaAttributeType::HomerunRight) {
        return false;
    }
    if (!InGameExtension::IsBatting(InGameManager::Phase())) return false;
    const Ref<BattingBallBehaviour> ball = field->Ball();
    if (!ball || !ball->IsHomerunFollowSwing()) return false;
    // This is more than a query: a yes also switches the avatar's IK off, and it stays off until
    // something allows it again, as ResetBatting does for the next turn.
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetAllowIK(false);
    return true;
}

void BatterControllerSkelton::SetupFollowCamera() {
    if (!IsHomerunFollowSwing()) return;
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (camera) camera->ChangeFollowSwingCameraViewType();
    // Read after the change request above, because the view that results decides who may be seen.
    // Without a camera this is false, so the catcher and umpire are shown.
    const bool moved = camera && camera->Current() == InGameCameraController::CameraViewType::FollowSwingMoved;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Ref<GameCharacterController> catcher = characters->CurrentCatcherController();
    if (catcher && !moved) catcher->Visible();
    // The catcher's home run reaction does not depend on the view; it is set even when the moved
    // camera leaves his visibility untouched.
    if (const Ref<CatcherControllerSkelton> body = catcher.As<CatcherControllerSkelton>()) body->SetHomerun();
    if (const Ref<GameCharacterController> umpire = characters->UmpireController()) {
        if (moved) {
            // The umpire is handled both ways, hidden for the moved view and shown for the other,
            // so a state left from an earlier view does not linger.
            umpire->Hidden();
        } else {
            umpire->Show();
        }
    }
}

bool BatterControllerSkelton::SetFollow() {
    const bool follow = IsHomerunFollowSwing();
    // The flag is sent for a no as well, which clears a yes left from an earlier hit.
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetFollow(follow);
    return follow;
}

bool BatterControllerSkelton::IsFollow() {
    // Asks the body for its state instead of judging the ball again, so this query does not touch
    // the IK setting.
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    return avatar && avatar->IsFollow();
}

void BatterControllerSkelton::SetAddScoreCamera(float waitTime, Action onFinish) {
    // The scoring scene needs a batter who is alive and has hit the ball. In the other case there
    // is no scene and onFinish simply follows after waitTime, which the scene itself does not use.
    if (IsAlive() && m_Hit) {
        StartRoutine(AddScoreCameraRoutine(std::move(onFinish)));
    } else {
        StartRoutine(WaitAndCall(waitTime, std::move(onFinish)));
    }
}

int BatterControllerSkelton::ChooseAddScoreCamera(int stagingCode, bool pitcherNearPlate) {
    // Codes 3 and 2 have a fixed camera, 7 and 6. Code 1 draws from 1 to 5 and other codes from 1
    // to 3. With the pitcher near the plate code 1 is cut to 1 to 3 as well, which rules out 4 and
    // 5, the two variants that pose the pitcher.
    if (stagingCode == 3) return 7;
    if (stagingCode == 2) return 6;
    int count = stagingCode == 1 ? 5 : 3;
    if (pitcherNearPlate) count = 3;
    // A presentation variant, from the general generator.
    return Engine::Random::Range(1, count + 1);
}

// The callback is taken by value, so the coroutine keeps its own copy across the waits. It goes to
// both the skip button and the camera clip.
Routine BatterControllerSkelton::AddScoreCameraRoutine(Action onFinish) {
    co_await Seconds(0.3f);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (characters) characters->SetAddScoreCharacter();
    if (camera) camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0.0f);
    if (!InGameReplayManager::IsReplayMode()) {
        if (const Ref<UIManager> ui = UIManager::I()) ui->ShowSkipButton(onFinish);
    }
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // A walk-off has its own clip and runner staging. The early return keeps the base placement,
    // coach and pitcher steps below from running over it.
    if (score && score->IsWalkOffGame()) {
        if (camera) camera->PlayCameraAnimation("SayonaraHit1", 0.0f, onFinish);
        if (characters) characters->SetHomeInRunner(InGameCharacterManager::HomeInRunnerType::SayonaraHit);
        co_return;
    }
    // The batter-runner waits on his base in his after-idle while he celebrates.
    const BaseType base = CurrentOccupation();
    const Ref<RunnerAvatarSkelton> runnerAvatar = MyAvatarRunner();
    if (base == BaseType::First) {
        ResetAction();
        SetPositionOnBase(BaseType::First);
        if (runnerAvatar) runnerAvatar->PlayIdleAfter(RunnerAvatarSkelton::IdleAfterType::After01);
        // Advances the animator by 0.1 at once, so the idle request takes hold before the point
        // motion is asked for further down.
        if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(0.1f);
    } else if (base == BaseType::Third) {
        ResetAction();
        SetPositionOnBase(BaseType::Third);
    }
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> homeTeam = data ? data->GetHomeTeamInfo() : nullptr;
    const bool isHome = homeTeam && MyData() && homeTeam->IsMember(MyData()->Id());
    // A move still under way is ended first, or it could go on carrying the body while the
    // celebration plays.
    if (UnitMove() && !UnitMove()->IsEnd()) UnitMove()->EndMove();
    // The motion played determines the camera through its staging code. Without a runner avatar
    // the code is 0, which leads to a draw from 1 to 3.
    const int staging = runnerAvatar ? runnerAvatar->PlayAddPointMotion(isHome, base) : 0;
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(0.1f);
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    // Nearness is a plain z limit: a pitcher below it counts as near the plate. A missing pitcher
    // counts as not near.
    const bool pitcherNear = pitcher && pitcher->Object().Position().z < ADDPOINT_PITCHER_CAMERA_POSZ;
    const int number = ChooseAddScoreCamera(staging, pitcherNear);
    if (number == 7) {
        LookAtTarget(Object().Position() + Vector3(0.0f, 0.0f, -1.0f));  // yaw 180
        if (const Ref<CoacherControllerSkelton> coach =
                characters ? characters->ThirdCoacherController().As<CoacherControllerSkelton>() : nullptr) {
            coach->SetAddPoint(true);
        }
    } else if (number == 6) {
        // Camera 6 brings in the first base coach with false, while camera 7 above uses the third
        // base coach with true.
        if (const Ref<CoacherControllerSkelton> coach =
                characters ? characters->FirstCoacherController().As<CoacherControllerSkelton>() : nullptr) {
            coach->SetAddPoint(false);
        }
    }
    // The number becomes part of the clip name, for example 6 gives "AddPointNormal6". A new
    // variant in ChooseAddScoreCamera therefore needs a clip of that name.
    if (camera) camera->PlayCameraAnimation(Format("AddPointNormal{0}", number), 0.0f, onFinish);
    if ((number == 4 || number == 5) && pitcher) {
        // The pitcher hangs his head over the run.
        const bool left = pitcher->IsCurrentLeftHandPitching();
        pitcher->ResetAction();
        pitcher->PlayIdleAnimation();
        if (characters) {
            // The event's animator setup comes before SetAnimPlay, which then asks for the state
            // of the same throwing side.
            characters->BeginEventAnimatorController(pitcher,
                                                     left ? InGameCharacterManager::EventState::AddPointPitcher_L
                                                          : InGameCharacterManager::EventState::AddPointPitcher_R);
        }
        if (const Ref<GameCharacterAvatar> avatar = pitcher->MyAvatar()) {
            avatar->SetAnimPlay(left ? avatar->Hash_AddPointPitcherL : avatar->Hash_AddPointPitcherR,
                                Math::NegativeInfinity, 1.0f);
            pitcher->SetFootOnSoil();
            // The two hand arguments trade places with the throwing side: one hand gets the bare
            // hold shape and the other is hidden.
            if (left) {
                avatar->ChangeHand(AvatarHandType::BareHands_Hold, AvatarHandType::Hide);
            } else {
                avatar->ChangeHand(AvatarHandType::Hide, AvatarHandType::BareHands_Hold);
            }
        }
        // Only the pitcher variants wait here, so for them the speeds below are set 1.5 seconds
        // later than for the other cameras.
        co_await Seconds(1.5f);
    }
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->SetSpeed(1.0f);
    if (const Ref<Engine::Animator> face = MyFaceAnimator()) face->SetSpeed(1.0f);
}

Routine BatterControllerSkelton::WaitAndCall(float seconds, Action onFinish) {
    co_await Seconds(seconds);
    // An empty callback is accepted; the wait then ends without a call.
    if (onFinish) onFinish();
}

void BatterControllerSkelton::OnEndWalk_Wrapper() {
    // Until the card pack tutorial is finished, and in digest mode, the batter does not walk off:
    // neither the motion nor a path is started.
    if (!BatterServices::IsTutorialEnd(TutorialId::CardPackGet)) return;
    const std::shared_ptr<InGameSettings> settings = BatterServices::Settings();
    if (settings && settings->InGameMode == InGameMode::Digest) return;
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar) return;
    avatar->PlayAnimation(Anim::OutEndWalk);
    // The walk starts where the body stands after the motion, at its hips, and keeps the mover's speed.
    const Vector3 remembered = Object().Position();
    // The object is moved to the hips just for the calculation. If the avatar has no hips bone,
    // the walk starts from the object's present position.
    if (const Ref<SceneObject> hips = avatar->GetBone(KorvexBodyBones::Hips)) Object().SetPosition(hips->Position());
    const Vector3 start = Object().Position();
    // Passing on the current velocity lets the path continue the motion already under way; without
    // a mover it starts from zero.
    const Vector3 velocity = UnitMove() ? UnitMove()->Velocity() : Vector3();
    SetPath(AI::PathPlanner::MakePathRunToTarget(GetMyBenchPosition(), start, velocity, kWalkToBenchSpeed,
                                                 kWalkToBenchAcceleration));
    LookAtTargetGradually(GetMyBenchPosition(), RotateDirection::Default);
    // The path already holds its start and the turn has been requested, so the object goes back to
    // its remembered place. Leaving it at the hips would shift the body by the offset between hips
    // and root.
    Object().SetPosition(remembered);
}

void BatterControllerSkelton::FuncOnEndWalkBunt() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // The bunt motion leads to the bench walk just when the batter has struck out; otherwise he
    // stays as he is.
    if (score && score->IsStrikeOut()) OnEndWalk_Wrapper();
}

}  // namespace Korvex
