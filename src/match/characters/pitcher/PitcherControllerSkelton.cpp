// The pitcher's delivery: the wind-up request, the timed release and the hand-off to the ball-shot manager.

#include "src/match/characters/pitcher/PitcherControllerSkelton.h"

#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/parts/UIOPitchingPitcherAction.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

// Carries one pitch from the wind-up request to the ball leaving the hand, through a chain of
// routines and flags. The wind-up starts the throw animation with a callback on the avatar; when
// the throw state reports its clip events, the callback turns the release event into a wait, and
// the end of that wait shoots the ball. Deciding the pitch is a separate step that raises
// m_isExecBallRelease, so the timed release needs both the clip time and that flag. Once the ball
// is gone, m_IsBallRelease blocks a second shot, and ResetPitching prepares the next delivery.
REGISTER(PitcherControllerSkelton, PitcherEventReciever)

namespace {

// Compared with the function name of each clip event. The controller's method of this name is
// empty, so the ball leaves by the time computed from the event's position in the clip, not by the
// event's own call.
constexpr const char* kReleaseEvent = "OnBallReleaseFromAnimation";
/// Seconds from the pitch's decision to the pitcher's highlight picture.
constexpr float kPitcherPictureDelay = 0.2f;

// Gives the fallback both when the data manager is missing and when the table is too short for the
// index, so callers need no check of their own.
float ConfigParam(ConfigParameter id, size_t index, float fallback) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return fallback;
    const std::vector<float>& values = data->GetConfig(id);
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

// Set-up and life cycle

void PitcherControllerSkelton::Initialize() {
    LoadStaminaTables();
    // The field's present value is its own fallback. With a table of three entries, index 2
    // replaces the release time here, while index 3 is out of range and the wait time below stays
    // at 0.4.
    m_releaseMinTime = ConfigParam(ConfigParameter::Pitching_TimingGaugeSettings, 2, m_releaseMinTime);
    m_pitchingWaitTime = ConfigParam(ConfigParameter::Pitching_TimingGaugeSettings, 3, m_pitchingWaitTime);
    m_waitBallRelease = nullptr;
    m_checkLiftUpMotion = nullptr;
    m_isPitchingMotionStarted = false;
    DefenseControllerSkelton::Initialize();
}

void PitcherControllerSkelton::OnStart() {
    // Calls the GameCharacterController version by name, so any start-up step of
    // DefenseControllerSkelton is passed over.
    GameCharacterController::OnStart();
}

void PitcherControllerSkelton::OnLateUpdate() {
    DefenseControllerSkelton::OnLateUpdate();
}

void PitcherControllerSkelton::Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) {
    // The player data is moved into the base here. Everything below has to read it through
    // MyData(), because the parameter may no longer be used.
    DefenseControllerSkelton::Setup(std::move(data), type, homeAway);
    ApplyPitchingHands();
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetApplyRootMotion(false);
    m_MyPitchs = GetMyPitchs();
    // The tiredness effect waits, hidden, on the head; the tiring routine shows it in the tired idles.
    if (m_tiringEffect) Destroy(m_tiringEffect);
    // Cleared before the new attempt, so that a missing effect manager or head bone leaves null
    // and not a reference to the destroyed effect.
    m_tiringEffect = nullptr;
    const Ref<InGameEffect> effects = InGameEffect::I();
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    const Ref<SceneObject> head = avatar ? avatar->GetBone(KorvexBodyBones::Head) : nullptr;
    if (effects && head) m_tiringEffect = effects->InstantiateEffect(InGameEffect::EffectType::Tiring, head);
    if (m_tiringEffect) {
        m_tiringEffect->SetLocalPosition(Vector3::Zero);
        m_tiringEffect->SetLocalEulerAngles(Vector3::Zero);
        m_tiringEffect->SetLocalScale(Vector3::One);
        m_tiringEffect->SetActive(false);
    }
}

// Entries of zero or below are skipped, while order and duplicates are kept: a list of 1, 0, 4
// gives the two pitch types with the values 1 and 4. Without player data the list is empty.
std::vector<PitchType> PitcherControllerSkelton::GetMyPitchs() const {
    std::vector<PitchType> pitches;
    if (!MyData()) return pitches;
    for (const int course : MyData()->CoursesLegacy()) {
        if (course > 0) pitches.push_back(static_cast<PitchType>(course));
    }
    return pitches;
}

void PitcherControllerSkelton::ConnectAvatar(Ref<GameCharacterAvatar> avatar) {
    DefenseControllerSkelton::ConnectAvatar(avatar);
    // The delivery code tests this pitcher-typed reference before using it and counts the release
    // time as zero when it is null.
    m_Avatar = avatar.As<PitcherAvatarSkelton>();
}

Ref<PitcherAvatarSkelton> PitcherControllerSkelton::MyAvatarPitcher() const {
    if (!m_Avatar) Engine::Log::Error("[Ava:r]Fatal Error");
    return m_Avatar;
}

void PitcherControllerSkelton::Show() {
    GameCharacterController::Show();
}

void PitcherControllerSkelton::OnDestroyed() {
    if (m_tiringEffect) Destroy(m_tiringEffect);
    DefenseControllerSkelton::OnDestroyed();
}

void PitcherControllerSkelton::Reset() {
    // The callback goes first, so that a throw state starting later cannot schedule a release
    // after the waits below are stopped. m_IsBallRelease is left as it is here; ResetPitching
    // clears it.
    if (m_Avatar) m_Avatar->SetAnimatorEventStartCallBack(nullptr);
    m_IsPitching = false;
    m_IsPlayingPrePitchingAction = false;
    m_isExecBallRelease = false;
    m_waitBallRelease.Stop();
    m_waitBallRelease = nullptr;
    m_waitStartPitchingMotion.Stop();
    m_waitStartPitchingMotion = nullptr;
    DefenseControllerSkelton::Reset();
}

void PitcherControllerSkelton::ResetOnePlay() {
    DefenseControllerSkelton::ResetOnePlay();
    ResetStaminaOnePlay();
    if (m_Avatar) m_Avatar->ResetThrow();
    // Stops a pending check, so that a wind-up of the last play cannot put the batter into his
    // pose in the next one.
    m_checkLiftUpMotion.Stop();
    m_checkLiftUpMotion = nullptr;
    // EndPitching and ResetPitching leave this flag alone, so it stays up after the wind-up has
    // begun until the play is reset.
    m_isPitchingMotionStarted = false;
}

void PitcherControllerSkelton::ResetMotion() {
    const Ref<Engine::Animator> animator = MyAnimator();
    if (!animator || !animator->Controller() || !MyData()) return;
    const std::string& name = animator->Controller()->Name();
    // The pitching idle is played only under the player's own controller or "ACTemp". Under any
    // other one, both the animation and the pitcher parameters stay untouched.
    if (name != MyData()->ProfileName() && name != "ACTemp") return;
    if (m_Avatar) {
        m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitchingIdleBefore);
        m_Avatar->ResetPitcherParameters();
    }
}

void PitcherControllerSkelton::OnStartSupervised() {
    // Done before the base call, so that the base starts with the delivery ended and the fielding
    // controller requested.
    TransToDefense();
    DefenseControllerSkelton::OnStartSupervised();
}

void PitcherControllerSkelton::TransToDefense() {
    if (m_Avatar) m_Avatar->SetAnimatorEventStartCallBack(nullptr);
    m_IsPitching = false;
    SetDefenseAC();
    const Ref<DefenseAvatarSkelton> avatar = MyAvatarDefense();
    if (!avatar) return;
    avatar->TransToDefense(MyRole());
    avatar->SetRunSide(RunSide::Center);
    avatar->ChangeIdleMotion(IdleKind::Default);

    const Ref<Engine::Animator> animator = MyAnimator();
    const Ref<SceneObject> hips = avatar->motionRoot();
    if (animator && hips) {
        // The hips stay where the delivery left them.
        const Vector3 p0 = hips->Position();
        // Moves the animation on so that the hips take the pose of the new controller. The
        // difference between p0 and p1 is then the jump the change of controller would show.
        animator->Step(0.1f);
        const Vector3 p1 = hips->Position();
        animator->CrossFade("BaseLayer.Transition.Pitcher", 0.25f);
        const Vector3 position = Object().Position();
        // Moves the whole object by the hips' shift on the ground plane and keeps its height. If
        // the hips stood at x 1.0 and the new pose puts them at 0.4, the object moves by 0.6 and
        // the hips are back at 1.0.
        SetPosition(Vector3(position.x + (p0.x - p1.x), position.y, position.z + (p0.z - p1.z)));
        animator->Step(0.1f);
    }
    avatar->SetOffscreenUpdate(false);
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (tutorial && !tutorial->IsTutorialEnd(TutorialId::TutorialEnd)) avatar->NoPlayCatchComeBacker();
}

void PitcherControllerSkelton::ApplyPitchingHands() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar || !MyData()) return;
    // The first argument of ChangeHand is the left hand and the second the right. Any value other
    // than LEFT is handled as a right-hander.
    if (MyData()->PitchingHands() == Baseball::Hand::LEFT) {
        avatar->ChangeHand(AvatarHandType::Pitching, AvatarHandType::Hide);
    } else {
        avatar->ChangeHand(AvatarHandType::Hide, AvatarHandType::Pitching);
    }
}

// The delivery

void PitcherControllerSkelton::StartPitchingMotion(float startPitchingTimeMin, float ofsWaitTime) {
    // Raised at the request and not at the start of the motion, so that IsPlayingPrePitchingAction
    // also covers the wait.
    m_IsPlayingPrePitchingAction = true;
    const float releaseTime = m_Avatar ? m_Avatar->GetReleaseTime() : 0.0f;
    const float shortfall = releaseTime - startPitchingTimeMin;
    // With a minimum of 1.7, an offset of 0.4 and a release time of 1.2, the shortfall is -0.5 and
    // the wait 0.9. A release time of 2.0 needs no filling up, so only the 0.4 remains. Without an
    // avatar the release time is 0 and the wait becomes 2.1.
    const float wait = shortfall < 0 ? std::abs(shortfall) + ofsWaitTime : ofsWaitTime;
    // A second request replaces the first one, so that two waits cannot each start a wind-up.
    m_waitStartPitchingMotion.Stop();
    m_waitStartPitchingMotion = StartRoutine(WaitStartPitchingMotion(wait));
}

void PitcherControllerSkelton::CancelPitchingMotion() {
    // Once the wait is over the wind-up is under way, and this call then changes nothing.
    if (!m_waitStartPitchingMotion.IsRunning()) return;
    m_waitStartPitchingMotion.Stop();
    m_waitStartPitchingMotion = nullptr;
    m_IsPlayingPrePitchingAction = false;
}

Routine PitcherControllerSkelton::WaitStartPitchingMotion(float waitTime) {
    if (waitTime > 0) co_await Seconds(waitTime);
    // Checked even when the wait is zero or negative. A missing game manager also lets the routine
    // go on, as it would otherwise wait forever.
    co_await Until([] { return !InGameManager::IsValid() || !InGameManager::I()->IsTimePauseRequest(); });
    StartPitchingMotionFunc();
}

void PitcherControllerSkelton::StartPitchingMotionFunc() {
    // Comes before the throw because it raises m_isCircleWait, which waitBallRelease reads once,
    // when it starts.
    PlayPreCircleAnimation();
    if (m_Avatar) m_Avatar->ToIdle();
    // Has to come before the throw animation is played, because it installs the callback that
    // receives the throw state's events. Installed too late, it could miss the start of the state,
    // and no release would be scheduled.
    BeginPitching();
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnBeginPitching();
    if (m_Avatar) m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitchingThrow);
    m_checkLiftUpMotion.Stop();
    m_checkLiftUpMotion = StartRoutine(CheckLiftUpMotion());
    m_isPitchingMotionStarted = true;
}

Routine PitcherControllerSkelton::CheckLiftUpMotion() {
    co_await NextFrame();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<BatterControllerSkelton> batter =
                characters->CurrentBatterController().As<BatterControllerSkelton>()) {
            batter->PoseOn();
        }
    }
    m_checkLiftUpMotion = nullptr;
}

float PitcherControllerSkelton::PlayPreCircleAnimation() {
    m_isCircleWait = true;
    float skill = 0;
    if (MyData()) {
        const UserCharaSkillModel* release = MyData()->GetPassiveSkill(UserCharaSkillModel::SkillCategory::P_Release);
        // The skill value counts in hundredths of a second: a value of 15 lengthens the pre-circle
        // by 0.15.
        if (release && !release->enhanceValues.empty()) skill = static_cast<float>(release->enhanceValues[0]) * 0.01f;
    }
    m_preCircleAnimTime = std::max(0.0f, skill + ConfigParam(ConfigParameter::Batting_PreCourse_Ballance0, 0, 0));
    // The circle is started so that it ends at the release. A skill of 0.15 and a configured 0.6
    // give a length of 0.75, and with a release time of 1.9 the delay is 1.15. A circle longer
    // than the release time starts at once and runs on past the release.
    const float delay = std::max(0.0f, (m_Avatar ? m_Avatar->GetReleaseTime() : 0.0f) - m_preCircleAnimTime);
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->PlayPreCircleAnimation(delay, m_preCircleAnimTime, Ref<GameCharacterController>(this));
    }
    return 0;
}

void PitcherControllerSkelton::StopAnimator() {
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->SetSpeed(0);
    // A release wait already running has its own copy of this flag, so clearing it affects only
    // waits that start later.
    m_isCircleWait = false;
    m_stopAnimatorStartTime = static_cast<float>(Time::Scaled());
    m_stopAnimatorTime = 0;
}

void PitcherControllerSkelton::PlayAnimator() {
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->SetSpeed(1);
    // Frozen at 10.0 and resumed at 10.6, the wind-up lost 0.6, which waitBallRelease adds to the
    // release. The measure needs a StopAnimator before it, as that sets the start time, and it
    // uses the same scaled clock as the release wait.
    m_stopAnimatorTime = static_cast<float>(Time::Scaled()) - m_stopAnimatorStartTime;
    m_stopAnimatorStartTime = 0;
}

void PitcherControllerSkelton::BeginPitching() {
    if (m_Avatar) {
        // The callback stays in place until a release event has been found, or until ending the
        // pitch, a reset or the change to defence removes it.
        m_Avatar->SetAnimatorEventStartCallBack(
            [self = Ref<PitcherControllerSkelton>(this)](const std::vector<AnimationEventData>& events) {
                if (self) self->OnThrowStateStart(events);
            });
    }
    m_IsPitching = true;
    m_IsPlayingPrePitchingAction = false;
    m_ShotCharge = 0;
    const float releaseTime = m_Avatar ? m_Avatar->GetReleaseTime() : 0.0f;
    const Ref<CatcherControllerSkelton> catcher = CurrentPlayers::Catcher<CatcherControllerSkelton>();
    if (catcher) {
        catcher->ChangeReadyMotion();
        // A quick delivery leaves the catcher no time to get into his stance by his own transition.
        const Ref<Engine::Animator> catcherAnimator = catcher->MyAnimator();
        // Only a catcher's own asset has the stance; under any other he is left as he is.
        if (releaseTime < QUICK_READY_RELEASE_TIME && catcherAnimator && catcherAnimator->HasState("Ready")) {
            // Enters the state part of the way through, at 0.55, instead of blending from the
            // start. A release time of 1.5 comes here, while exactly 1.84 leaves the catcher to
            // his own transition.
            catcherAnimator->Play("Ready", QUICK_READY_NORMALIZED_TIME);
        }
    }
    // A release time of 1.9 gives a wait of 1.875.
    StartRoutine(WaitReadyLoop(releaseTime - READY_LOOP_LEAD_TIME));
    if (InGameManager::IsValid()) InGameManager::I()->RequestNextState(InGameManager::InGameCommonState::Play);
}

Routine PitcherControllerSkelton::WaitReadyLoop(float waitTime) {
    co_await Seconds(waitTime);
    // Looked up only after the wait, so that the loop goes to whoever is catching at that moment.
    if (const Ref<CatcherControllerSkelton> catcher = CurrentPlayers::Catcher<CatcherControllerSkelton>())
        catcher->ChangeReadyLoop();
}

void PitcherControllerSkelton::OnThrowStateStart(const std::vector<AnimationEventData>& events) {
    for (const AnimationEventData& data : events) {
        // States without a release event fall through the loop and leave the callback installed,
        // so an idle that starts before the throw does not use it up.
        if (data.ae.function != kReleaseEvent) continue;
        const Ref<Engine::Animator> animator = MyAnimator();
        if (!animator) return;
        const float now = animator->CurrentState().normalizedTime;
        // Keeps only the position within the current pass of the clip: a normalized time of 1.25
        // counts as 0.25.
        const float elapsed = now - std::floor(now);
        std::vector<Engine::ClipInfo> clips = animator->CurrentClips();
        // During a transition the clip may be listed only as the next one. If neither list has a
        // clip, the length is 0 and the release is due at once.
        if (clips.empty()) clips = animator->NextClips();
        const float length = !clips.empty() && clips.front().clip ? clips.front().clip->Length() : 0.0f;
        m_waitBallRelease.Stop();
        // The normalized distance to the event is turned into seconds. In a clip of 2.0 seconds
        // with the event at 0.8 and 0.05 already played, the wait is 1.5.
        m_waitBallRelease = StartRoutine(waitBallRelease(length * (data.normalizedTime - elapsed)));
        // Removed once the release is scheduled, so that one delivery cannot schedule a second
        // one.
        if (m_Avatar) m_Avatar->SetAnimatorEventStartCallBack(nullptr);
        return;
    }
}

Routine PitcherControllerSkelton::waitBallRelease(float waitTime) {
    // Copied at the start because StopAnimator clears the flag while this routine is still
    // waiting.
    const bool stopWait = m_isCircleWait;
    double t0 = Time::Scaled();
    if (!stopWait) {
        // With a wait of 1.5 the sound comes at 1.37, and with a wait below 0.13 it comes at once.
        // It is skipped if the pitch is not decided by then. The lambda may refer to t0 and
        // waitTime, since both live in the coroutine's frame across the suspension.
        co_await Until([&] { return Time::Scaled() >= t0 + waitTime - PRECEDE_SE_TIME; });
        if (m_isExecBallRelease) {
            if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) shot->PlayBallShotSe(false);
        }
    }
    // Counts from the same t0 as the sound, so that the earlier wait does not push the release
    // back.
    co_await Until([&] { return Time::Scaled() >= t0 + waitTime; });
    if (!m_isExecBallRelease) {
        // The pitch is not decided yet, as a real-time pitch still on its way.
        co_await Until([this] { return m_isExecBallRelease; });
        // A late pitch still gets the full pre-circle length, counted from its decision: with 0.75
        // the ball leaves about 0.75 seconds afterwards.
        co_await Seconds(m_preCircleAnimTime);
        OnBallReleaseFromAnimation_Func();
        co_return;
    }
    if (stopWait) {
        // The wind-up stood frozen for the pre-circle: the release comes that much later.
        t0 = Time::Scaled();
        // Counts from the new t0, and m_stopAnimatorTime is read afresh at each check. After a
        // freeze of 0.6 the ball leaves 0.6 seconds later than the clip event alone would say.
        co_await Until([&] { return Time::Scaled() >= t0 + m_stopAnimatorTime; });
    }
    OnBallReleaseFromAnimation_Func();
}

void PitcherControllerSkelton::OnBallReleaseFromAnimation_Func() {
    // ExecBallRelease also spends stamina and counts the pitch, so a second trigger in the same
    // delivery has to stop here.
    if (!m_IsBallRelease) ExecBallRelease();
}

void PitcherControllerSkelton::ExecPitchingAction(bool isNotMotion) {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    // A real-time pitch came with its values, so that both clients shoot the same pitch.
    if (shot && MatchNet::IsStandAlone()) shot->DecidePitchingParam();
    // waitBallRelease polls this flag. It is raised after the pitch's values are fixed, so that a
    // waiting release cannot shoot with undecided ones.
    m_isExecBallRelease = true;
    if (shot) shot->PreShotSetup();
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnExecPitchingAction();
    if (!isNotMotion) {
        m_IsPlayingPrePitchingAction = true;
        // Starts the wind-up directly, without the wait and the time-out check that
        // StartPitchingMotion goes through. BeginPitching then lowers the flag set just above.
        StartPitchingMotionFunc();
    }
    // The picture camera photographs the user's first pitcher a moment into his delivery, outside replays.
    if (InGameReplayManager::IsReplayMode()) return;
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!camera || !book || book->IsMyTeamAttack() || !book->IsMyTeamFirstPitcher()) return;
    const Ref<PictureCameraController> pictures = camera->PictureCameraController();
    const Ref<GameCharacterAvatar> body = MyAvatar();
    if (pictures && body) pictures->TakePitcherPicture(&body->Object(), kPitcherPictureDelay);
}

void PitcherControllerSkelton::ExecPitchingActionFromNet(bool isNotMotion) {
    StartRoutine(ExecPitchingActionAtEndOfFrame(isNotMotion));
}

Routine PitcherControllerSkelton::ExecPitchingActionAtEndOfFrame(bool isNotMotion) {
    // Holds the execution back until the other work of this frame is done.
    co_await EndOfFrame();
    ExecPitchingAction(isNotMotion);
}

void PitcherControllerSkelton::ExecBallRelease() {
    const Ref<InGameEventManager> bus = InGameEventManager::I();
    // Listeners are called here while the ball is not yet shot and m_IsBallRelease is still down.
    if (bus) bus->OnPitcherReleaseBefore();
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (shot) {
        if (const Ref<SceneObject> ball = shot->Shot(1.0f - m_ShotCharge, false)) {
            m_Ball = ball->GetComponent<PitchingBallBehaviour>();
        }
    }
    // The pitching screen's ball flies off with the real one.
    const Ref<InGameUI> ui = InGameUI::I();
    if (const Ref<UINormalPitching> pitching = ui ? ui->UIPitching().As<UINormalPitching>() : nullptr;
        pitching && pitching->IsShow()) {
        pitching->PlayBallTween();
    }

    if (MyData()) {
        const int before = MyData()->CurrentStamina();
        // Without a ball-shot manager the pitch is charged as a straight one.
        const bool isStraight = !shot || shot->CurrentSelectPitchType() == PitchType::Straight;
        ConsumeStamina(isStraight ? StaminaConsumeType::Pitch_Straight : StaminaConsumeType::Pitch_Others, 1);
        // Measured from the stamina before and after, not taken from the cost table, so it shows
        // what was really lost: from 80 down to 77 gives 3.
        m_LastLostStaminaByPitch = before - MyData()->CurrentStamina();
        // Replays do not count pitches.
        if (!InGameReplayManager::IsReplayMode() && MyData()->Stats()) {
            MyData()->SetPitchingCount(MyData()->PitchingCount() + 1);
        }
    }
    // Raised before the after-release event, so that its listeners find the ball shot, the stamina
    // spent and the flag up.
    m_IsBallRelease = true;
    if (bus) bus->OnPitcherReleaseAfter();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<BatterControllerSkelton> batter =
                characters->CurrentBatterController().As<BatterControllerSkelton>()) {
            batter->ChangePose2Idle();
            if (const Ref<GameCharacterAvatar> avatar = batter->MyAvatar()) {
                avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::Step);
            }
        }
    }
    // The surprise of a missed pitch on the pitcher-action panel, which then hides.
    if (shot && shot->IsMiss() && ui) {
        if (const Ref<UIOPitchingPitcherAction> action =
                ui->GetUI(InGameUI::UIType::PitcherAction).As<UIOPitchingPitcherAction>()) {
            // The callback keeps its own copy of the panel reference, because the local one is
            // gone by the time the surprise ends.
            action->PlaySurprise([action] {
                if (action) action->Hide();
            });
        }
    }
    if (const Ref<MitManager> mit = MitManager::I()) mit->PlayBatterBallIconAnimation();
    // Lowered so that the next pitch has to be decided anew. Left up, it would let the next timed
    // release go through without a decision.
    m_isExecBallRelease = false;
    // The handle is dropped without a Stop, because a timed release runs inside that very routine.
    m_waitBallRelease = nullptr;
}

void PitcherControllerSkelton::EndPitching() {
    // Makes repeated calls harmless, for example when a hit has already ended the pitch.
    if (!m_IsPitching) return;
    m_IsPitching = false;
    if (m_Avatar) m_Avatar->SetAnimatorEventStartCallBack(nullptr);
}

void PitcherControllerSkelton::OnBatterHit() {
    EndPitching();
}

void PitcherControllerSkelton::ResetPitching() {
    if (m_Avatar) m_Avatar->SetAnimatorEventStartCallBack(nullptr);
    m_IsPitching = false;
    m_IsPlayingPrePitchingAction = false;
    m_IsBallRelease = false;
    Object().SetActive(true);
    ResetMotion();
    // Undoes whatever hand shapes the last play left, before the ball is put into the hand.
    ApplyPitchingHands();
    if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) {
        // The old ball goes before a new one is put into the hand, so that two are not left in
        // play.
        shot->DestroyBall();
        const bool isRight = MyData() && MyData()->PitchingHands() == Baseball::Hand::RIGHT;
        const Ref<GameCharacterAvatar> avatar = MyAvatar();
        const Ref<SceneObject> hand =
            avatar ? avatar->GetBone(isRight ? KorvexBodyBones::RightBall : KorvexBodyBones::LeftBall) : nullptr;
        // The ball goes to the throwing hand's ball bone. Without an avatar or that bone, no new
        // ball is placed.
        if (hand) shot->PutBallet(hand);
    }
    // Turns on again what TransToDefense turned off when the pitcher became a fielder.
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetOffscreenUpdate(true);
    m_isExecBallRelease = false;
    m_waitBallRelease.Stop();
    m_waitBallRelease = nullptr;
    m_waitStartPitchingMotion.Stop();
    m_waitStartPitchingMotion = nullptr;
    if (m_Avatar) m_Avatar->ResetThrow();
}

void PitcherControllerSkelton::Disconnected() {
    if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) {
        // In a real-time match ExecPitchingAction does not decide the values itself, so the ones
        // the peer would have sent have to be set here before the execution is requested.
        shot->SetCurrentSelectPitchType(PitchType::Straight);
        if (const Ref<MitManager> mit = MitManager::I()) {
            mit->SetImpactPosition(Vector3::Zero);
            mit->SetPitchingMitPositionRate(Vector2::Zero);
        }
        shot->SetCurrentSelectPitchTiming(PitchingTimingResult::Miss);
        shot->SetCurrentSelectPitchLevel(1);
        if (MyData()) shot->SetPitchingSpeed(static_cast<float>(MyData()->Speed()));
        shot->SetKnuckleRot(0);
        shot->SetIsMiss(true);
    }
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    if (const Ref<PitcherControllerSkelton> pitcher =
            characters->CurrentPitcherController().As<PitcherControllerSkelton>()) {
        // True because the wind-up is already under way; only the decision is still open, and
        // waitBallRelease is waiting for it.
        pitcher->ExecPitchingActionFromNet(true);
    }
}

void PitcherControllerSkelton::ToIdle() {
    if (m_Avatar) m_Avatar->ToIdle();
}

void PitcherControllerSkelton::BeginMitControl() {
    if (InGameManager::IsValid()) InGameManager::I()->RequestNextState(InGameManager::InGameCommonState::Control);
}

void PitcherControllerSkelton::OnEndPitching_Wrapper() {
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    // The move back to the base position also takes place when there is no camera controller.
    if (camera && camera->IsCurrentFly()) return;
    SetPosition(m_BasePosition);
}

void PitcherControllerSkelton::OnBeginPitchingReleaseMotion() {
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnBeginPitchingReleaseMotion();
}

void PitcherEventReciever::OnCreated() {
    // Looked up once, at creation, so a controller added to the object later is not picked up.
    m_Pitcher = GetComponent<PitcherControllerSkelton>();
}

}  // namespace Korvex
