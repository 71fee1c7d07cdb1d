/*
 * Runs a batting lesson in which script steps, addressed by number, alternate with what the player
 * does. Entering a step sets up the panels, the touch input and the pitch. The per-frame updates,
 * the gesture callbacks and the match events then notice the result and answer the script with a
 * resume or a jump to a label. The hit and the swing finish in timed routines on the director,
 * which look at the state object again after a wait. The guide's tween doubles as a flag: while
 * its handle is set, the next touch starts a drag.
 */
#include "src/modes/tutorial/match/TutorialGameStateBattingStep2Play.h"

#include "engine/base/Text.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/PowerSave.h"
#include "src/core/time/TimeManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/BatCursor.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/input/batting/UIOBattingTutorialObject.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/modes/tutorial/UIInGameTutorialControlGuid.h"
#include "src/modes/tutorial/UIInGameTutorialOrder.h"
#include "src/modes/tutorial/UIInGameTutorialTips.h"
#include "src/pvp/InGameNet.h"

namespace Korvex {

namespace {

using EventType = InGameEventManager::EventType;
using UIType = InGameUI::UIType;
using ViewType = InGameCameraController::CameraViewType;

// Distance the drag practice asks for when the script's data has no usable third entry.
constexpr float kDefaultNeedMoveLength = 500;
// No position is derived from the tweened value. It gives the endless tween something to run, so
// changing this end value moves neither the guide nor the bat.
constexpr float kGuideTweenEnd = 1.1F;
constexpr float kGuideTweenSeconds = 1;
constexpr float kGuideTweenDelay = 1;
// Where the bat cursor stands for the guide's batting-position object: half its local position, shifted.
constexpr float kFollowScale = 0.5F;
const Vector2 kFollowOffset{50, -50};
// The timings of the hit routine and the swing routine, in seconds.
constexpr float kLessonHitWait = 1.5F;
// In free batting a hit is counted after 0.25 s and the play moves on 1.25 s later, 1.5 s after
// the impact in total, as long as the lesson hit waits.
constexpr float kFreeHitWait = 0.25F;
constexpr float kFreeNextPitchWait = 1.25F;
// Half a second longer than kLessonHitWait, so a hit reported within 0.5 s of the swing is counted
// before this resume.
constexpr float kSwingResumeWait = 2;

Ref<TutorialEventManager> Events() {
    return TutorialEventManager::I();
}

// A missing event manager counts as not halted, so the per-frame steps that wait for a halt do
// nothing without one.
bool IsHalt() {
    const Ref<TutorialEventManager> tutorial = Events();
    return tutorial && tutorial->IsHalt();
}

void Resume() {
    if (const Ref<TutorialEventManager> tutorial = Events()) tutorial->Resume();
}

// Jumps the script to a label. The label strings in this class must match those in the script,
// because nothing here checks them.
void Goto(const std::string& label) {
    if (const Ref<TutorialEventManager> tutorial = Events()) tutorial->Goto(label);
}

void HidePanel(UIType type) {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(type);
}

// Reads one script argument as a number. A list that is too short gives nullopt instead of an
// out-of-range read, so each caller picks its own fallback: with two entries, index 2 yields
// nullopt.
std::optional<float> FloatAt(const std::vector<std::string>& data, size_t index) {
    return index < data.size() ? Engine::Text::ParseFloat(data[index]) : std::nullopt;
}

}  // namespace

// Sets the inherited options for this lesson. The random range of 0.8 is a default that step 0
// replaces when the script supplies a number.
TutorialGameStateBattingStep2Play::TutorialGameStateBattingStep2Play(Ref<TutorialGameDirector> director)
    : TutorialGameStatePlayingCommon(TutorialGameDirector::State::B_Step2_Play, std::move(director)) {
    m_RandomRange = 0.8F;
    m_UseCompleteEffect = false;
    m_UseLiveEffect = true;
}

// Prepares the field, the match events and the flags before the base class enters, so whatever the
// base starts already finds runners, callbacks and cleared flags in place.
void TutorialGameStateBattingStep2Play::OnEnter() {
    PowerSave::I()->SetHighFramerate();
    if (SoundManager::IsValid()) SoundManager::I()->PlayBgm(TutorialGameDirector::TUTORIAL_BGM, false, 1.8F);
    ChangeSide(SideType::Offense);
    VisibleDefense();
    MakeRunnerAt({BaseType::First, BaseType::Second, BaseType::Third});
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->WarmUp();
    if (InGameManager::IsValid()) InGameManager::GameSettings()->IsEnabledStrikezoneAttribute = false;
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) {
        const Ref<TutorialGameStateBattingStep2Play> self(this);
        // Impact is bound for the whole lesson, since both the guided swing and free batting need
        // it. NextPlay is bound later, when free batting starts. The lambda checks self on each
        // call because the event bus keeps the callback beyond this function.
        bus->SetEventCallback(EventType::Impact, [self](const std::shared_ptr<InGameEventManager::EventArgs>& args) {
            if (self) self->OnImpact(args);
        });
        bus->SetEventCallback(EventType::JudgeStrike, &NormalGameEventHelper::OnJudgeStrike);
        bus->SetEventCallback(EventType::JudgeBall, &NormalGameEventHelper::OnJudgeBall);
    }
    m_IsFreeBatting = false;
    m_IsFirstFreeBatting = true;
    m_StopThrowing = false;
    if (SoundManager::IsValid()) {
        SoundManager::I()->TransitionToInGameSnapshot(SoundManager::InGameSnapshotType::Default,
                                                      SoundManager::InGameSnapshotWeight::High, 1);
    }
    TutorialGameStatePlayingCommon::OnEnter();
}

// Undoes whatever a step may have left behind, since the lesson can be left in the middle of one,
// for example through the skip button. Each cleanup tolerates having nothing to undo.
void TutorialGameStateBattingStep2Play::OnExit() {
    Clear();
    HiddenDefense();
    HiddenRunner();
    for (const UIType type : {UIType::Batting, UIType::TutorialControlGuid, UIType::TutorialSkipButton,
                              UIType::TutorialOrder, UIType::TutorialTips, UIType::BattingTimingGauge}) {
        HidePanel(type);
    }
    SetTouchGestureEnable(false);
    // The swipe handler can already be gone, removed by OnSwipe or by the exit of step 6. The flag
    // tells whether there is still one to remove.
    if (m_IsSwipeSubscribed) {
        Engine::Gestures::Events().Swipe.Remove(this, &TutorialGameStateBattingStep2Play::OnSwipe);
        m_IsSwipeSubscribed = false;
    }
    StopSwipeAnim();
    // Stops hit and swing routines that are still waiting. Left running, they could count a
    // success or resume the script after the lesson has ended.
    if (m_Director) m_Director->StopAllRoutines();
    TutorialGameStatePlayingCommon::OnExit();
}

void TutorialGameStateBattingStep2Play::OnTips(int /*id*/, const std::string& text, float x, float y, int width,
                                               int height) {
    const Ref<InGameUI> ui = InGameUI::I();
    if (const Ref<UIInGameTutorialTips> tips =
            ui ? ui->ShowUI(UIType::TutorialTips).As<UIInGameTutorialTips>() : nullptr) {
        tips->PlayTips(UIInGameTutorialTips::TipsType::BattingTutorial, text, x, y, static_cast<float>(width),
                       static_cast<float>(height));
    }
}

// Controls.

void TutorialGameStateBattingStep2Play::SetTouchGestureEnable(bool enable) {
    // Returning early on an unchanged value keeps Add and Remove in pairs. Two enables in a row,
    // as when step 10 is entered with touch already on, would otherwise register the handlers
    // twice and handle one touch two times.
    if (m_EnableTouchEvent == enable) return;
    m_EnableTouchEvent = enable;
    Engine::Gestures& gestures = Engine::Gestures::Events();
    if (enable) {
        gestures.TouchDown.Add(this, &TutorialGameStateBattingStep2Play::OnTouchDown);
        gestures.TouchUp.Add(this, &TutorialGameStateBattingStep2Play::OnTouchUp);
    } else {
        gestures.TouchDown.Remove(this, &TutorialGameStateBattingStep2Play::OnTouchDown);
        gestures.TouchUp.Remove(this, &TutorialGameStateBattingStep2Play::OnTouchUp);
    }
}

// Switches touch, the touchpad and the bat cursor together, so the bat stays put while a swipe is
// being taught. The cursor part needs m_BattingUI; without it the two inputs are still switched.
void TutorialGameStateBattingStep2Play::SetLock(bool islock) {
    SetTouchGestureEnable(!islock);
    SetTouchpad(!islock);
    const Ref<BatCursor> cursor = m_BattingUI ? m_BattingUI->BatterBatCursor() : nullptr;
    if (!cursor) return;
    if (islock) {
        cursor->BeginManualLock();
        cursor->SetManualLock(true);
    } else {
        cursor->EndManualLock();
    }
}

// Hands out control for a live pitch: the batter to the user, the runners and fielders to the AI.
// The pitcher is run by the AI in a stand-alone game and by replay otherwise.
void TutorialGameStateBattingStep2Play::SetupPlayer() {
    using Control = GameCharacterController::ControlState;
    if (m_Batter) m_Batter->ChangeControlState(Control::User);
    if (m_Pitcher) m_Pitcher->ChangeControlState(InGameNet::IsStandAlone() ? Control::AI : Control::Replay);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
            // The pitcher may be among the defenders. Skipping him keeps the Replay control chosen
            // above from being overwritten with AI.
            if (fielder && fielder.Get() != static_cast<GameCharacterController*>(m_Pitcher.Get())) {
                fielder->ChangeControlState(Control::AI);
            }
        }
        for (const Ref<BatterControllerSkelton>& runner : characters->CurrentBatterControllers()) {
            // The same applies to the batter, who would lose the user's control if he were treated
            // as a runner.
            if (runner && runner != m_Batter) runner->ChangeControlState(Control::AI);
        }
    }
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->SetupForBatting();
}

// Starts the guide's loop, replacing one that is still running. With isFollow the bat cursor
// copies the guide every update. Without it the tween has no visible effect of its own, but its
// live handle lets OnTouchDown accept the next touch as a drag.
void TutorialGameStateBattingStep2Play::PlaySwipeAnim(bool isFollow) {
    if (m_GuidUI) m_GuidUI->SetupBattingPosition();
    StopSwipeAnim();
    const Ref<TutorialGameStateBattingStep2Play> self(this);
    // The value is shared because the getter and setter outlive this call and must work on the
    // same number.
    auto progress = std::make_shared<float>(0.0F);
    Engine::Tween tween =
        Engine::Tweens::To<float>([progress] { return *progress; }, [progress](float value) { *progress = value; },
                                  kGuideTweenEnd, kGuideTweenSeconds)
            .SetEase(Engine::Ease::OutQuint)
            .SetDelay(kGuideTweenDelay)
            .SetLoops(-1, Engine::LoopType::Restart);
    if (isFollow) {
        // The cursor follows the guide's own animation; the tweened value only keeps the loop going.
        tween.OnUpdate(Action([self] {
            // Reads the guide's position afresh on each update. A guide at (100, 200) puts the bat
            // at (0.5 * 100 + 50, 0.5 * 200 - 50), which is (100, 50).
            if (!self || !self->m_GuidUI || !self->m_BattingUI) return;
            const Vector3 guide = self->m_GuidUI->GetBattingPosition();
            self->m_BattingUI->SetBatPosition(
                {kFollowScale * guide.x + kFollowOffset.x, kFollowScale * guide.y + kFollowOffset.y});
        }));
    }
    m_Tweener = tween;
}

// Clears the handle as well as killing the tween, since OnTouchDown tests the handle to learn
// whether a guide is waiting for a touch.
void TutorialGameStateBattingStep2Play::StopSwipeAnim() {
    if (m_Tweener) m_Tweener.Kill();
    m_Tweener = {};
}

void TutorialGameStateBattingStep2Play::ShowGuide() {
    const Ref<InGameUI> ui = InGameUI::I();
    m_GuidUI = ui ? ui->ShowUI(UIType::TutorialControlGuid).As<UIInGameTutorialControlGuid>() : nullptr;
}

// Hides the panel but keeps m_GuidUI, so PlaySwipeAnim can still set up the guide through it.
void TutorialGameStateBattingStep2Play::HideGuide() {
    HidePanel(UIType::TutorialControlGuid);
}

void TutorialGameStateBattingStep2Play::HideCatcherAndUmpire() {
    if (m_Catcher) m_Catcher->Hidden();
    if (m_Umpire) m_Umpire->Hidden();
}

int TutorialGameStateBattingStep2Play::SuccessCount() const {
    return m_OrderUI ? m_OrderUI->SuccessCount() : 0;
}

// Without a banner the order never counts as full, so free batting goes on instead of ending at
// once.
bool TutorialGameStateBattingStep2Play::IsOrderFull() const {
    return m_OrderUI && m_OrderUI->IsSuccessMax();
}

void TutorialGameStateBattingStep2Play::AddSuccess() {
    if (m_OrderUI) m_OrderUI->AddSuccess();
}

// Sub-steps.

void TutorialGameStateBattingStep2Play::OnEnterState(int state, const std::vector<std::string>& data) {
    const Ref<InGameUI> ui = InGameUI::I();
    switch (state) {
        case 0: {
            if (InGameManager::IsValid()) InGameManager::SetPhase(InGamePhaseType::TutorialBatting);
            m_IsFreeBatting = false;
            InitializeTutorialState(ViewType::BatterMain);
            HideCatcherAndUmpire();
            if (const std::optional<float> range = FloatAt(data, 2)) m_RandomRange = *range;
            m_OrderUI = ui ? ui->ShowUI(UIType::TutorialOrder).As<UIInGameTutorialOrder>() : nullptr;
            {
                // The script goes on from this callback, once the banner has made its entrance,
                // and the skip button appears at the same moment.
                const Action entered([] {
                    if (const Ref<InGameUI> hud = InGameUI::I()) hud->ShowUI(UIType::TutorialSkipButton);
                    Resume();
                });
                if (m_OrderUI) {
                    m_OrderUI->PlayOrder(UIInGameTutorialOrder::TutorialType::Batting,
                                         UIInGameTutorialOrder::StepType::Step1, entered, m_UseLiveEffect);
                    m_OrderUI->ResetSuccess();
                } else {
                    // Without the banner there is no entrance to wait for, and the script would never go on.
                    entered();
                }
            }
            break;
        }
        case 1:
            // A demonstration: both inputs are off while the bat follows the guide, so the
            // player's finger cannot pull the cursor away from it.
            m_BattingUI = ShowBattingUI();
            HidePanel(UIType::Pitching);
            ResetBatting();
            if (m_Batter) m_Batter->ChangeIdle2Pose();
            SetTouchpad(false);
            SetTouchGestureEnable(false);
            if (m_BattingUI) m_BattingUI->SetupTutorial();
            HideCatcherAndUmpire();
            StopSwipeAnim();
            // The guide has to be shown first, because PlaySwipeAnim sets it up through the
            // pointer that ShowGuide stores.
            ShowGuide();
            PlaySwipeAnim(true);
            break;
        case 2: {
            m_BattingUI = ShowBattingUI();
            HidePanel(UIType::Pitching);
            // The guide keeps playing but no longer drives the bat, which now belongs to the
            // player.
            PlaySwipeAnim(false);
            ResetBatting();
            const Ref<UIOBattingTutorialObject> measure = m_BattingUI ? m_BattingUI->TutorialObject() : nullptr;
            // The script can set the distance: a third entry of "300" asks for 300, while a
            // missing or unreadable one falls back to 500.
            if (measure) measure->SetNeedMoveLength(FloatAt(data, 2).value_or(kDefaultNeedMoveLength));
            SetTouchpad(true);
            SetTouchGestureEnable(true);
            break;
        }
        case 5:
            ShowGuide();
            if (m_GuidUI) m_GuidUI->SetupBattingSwipeActionMode();
            // Holds the bat still from here until the exit of step 6 or the end of the swing
            // routine unlocks it.
            SetLock(true);
            break;
        case 6:
            // Arms a single swing. OnSwipe clears this flag and removes its own handler, so a
            // second swipe does not swing again.
            m_EnableSwipePlay = true;
            if (!m_IsSwipeSubscribed) {
                Engine::Gestures::Events().Swipe.Add(this, &TutorialGameStateBattingStep2Play::OnSwipe);
                m_IsSwipeSubscribed = true;
            }
            break;
        case 10: {
            const Ref<InGameCameraController> camera = InGameCameraController::I();
            // Starts a cross-fade, where the camera has one, before the view is set up again, so
            // the fade covers the jump back to the batting view.
            if (camera && camera->CrossFade()) camera->SetCrossfade();
            InitializeTutorialState(ViewType::BatterMain);
            m_IsFreeBatting = true;
            m_IsThrow = false;
            SetupPlayer();
            m_BattingUI = ShowBattingUI();
            ResetBatting();
            if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->SetupBasicAI();
            HidePanel(UIType::TutorialTips);
            if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->ClearControlParam();
            HideCatcherAndUmpire();
            if (const Ref<InGameEventManager> bus = InGameEventManager::I()) {
                const Ref<TutorialGameStateBattingStep2Play> self(this);
                // Bound here and not in OnEnter, so this handler reports pitches to the script
                // only once free batting has been reached.
                bus->SetEventCallback(EventType::NextPlay,
                                      [self](const std::shared_ptr<InGameEventManager::EventArgs>& args) {
                                          if (self) self->OnNextPlay(args);
                                      });
            }
            m_IsFirstFreeBatting = false;
            SetTouchpad(true);
            SetTouchGestureEnable(true);
            // The wait for the extra pitch starts from zero together with this throw.
            m_ThrowTimer = 0;
            Throw(true, 1);
            break;
        }
        case 11:
            ShowGuide();
            if (m_GuidUI) m_GuidUI->SetupBattingTapActionMode();
            break;
        case 20:
            SetTouchpad(false);
            SetTouchGestureEnable(false);
            SetupPlayer();
            InitializeTutorialState(ViewType::BatterMain);
            HideCatcherAndUmpire();
            // OnUpdateState watches this pitch and stops time when it comes within reach of the
            // bat. Input stays off so that the player cannot swing early.
            Throw(true, 0);
            break;
        default: break;
    }
}

void TutorialGameStateBattingStep2Play::OnUpdateState(int state) {
    switch (state) {
        case 2: {
            // Distance is measured only while the script waits. Movement during its other commands
            // does not finish the practice.
            if (!IsHalt() || !m_BattingUI) return;
            const Ref<UIOBattingTutorialObject> measure = m_BattingUI->TutorialObject();
            const Ref<BatCursor> cursor = m_BattingUI->BatterBatCursor();
            if (!measure) return;
            if (cursor) {
                // The cursor's position is fed in before the length is tested, so the movement of
                // this frame already counts.
                const Vector2 position = cursor->GetCursorPosition();
                measure->UpdateCalcPosition({position.x, position.y, 0});
            }
            if (measure->IsEnoughLength()) {
                HideGuide();
                Goto("CaseFinMove");
            }
            return;
        }
        case 10: {
            // The timer runs only while the script is halted, the order is not full and the
            // pitcher is not in his motion. Time outside these conditions is not added.
            if (!IsHalt() || IsOrderFull() || (m_Pitcher && m_Pitcher->IsPitching())) return;
            m_ThrowTimer += TimeManager::DeltaTime3D();
            // Throws one extra pitch for each entry of the step. After 3 counted seconds m_IsThrow
            // is set and blocks another until the step is entered again.
            if (m_ThrowTimer >= kExtraThrowWait && !m_IsThrow) {
                Throw(true, 1);
                m_ThrowTimer = 0;
                m_IsThrow = true;
            }
            return;
        }
        case 20: {
            const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
            if (!IsHalt() || !shots || !shots->Ball()) return;
            // The pitch stands still in front of the batter, where a swing meets it: frozen at the release, the
            // swing that the guide asks for would come long before the ball.
            const Ref<MitManager> mit = MitManager::I();
            if (!mit || !mit->CheckSwingSuccess()) return;
            // A time scale of 0 holds the ball where a swing would succeed. OnSwipe restores it,
            // and the resume lets the script go on meanwhile.
            if (TimeManager::IsValid()) TimeManager::I()->TemporaryChangeTimeScale(0);
            Resume();
            return;
        }
        default: return;
    }
}

void TutorialGameStateBattingStep2Play::OnExitState(int state) {
    switch (state) {
        case 1:
        case 2: StopSwipeAnim(); break;
        case 6:
            // If the swipe came, OnSwipe has already removed the handler and cleared the flag.
            // This covers a step that ends without one.
            if (m_IsSwipeSubscribed) {
                Engine::Gestures::Events().Swipe.Remove(this, &TutorialGameStateBattingStep2Play::OnSwipe);
                m_IsSwipeSubscribed = false;
            }
            SetLock(false);
            break;
        case 10:
            SetTouchpad(false);
            SetTouchGestureEnable(false);
            break;
        case 11: HideGuide(); break;
        default: break;
    }
}

// The drag practice.

void TutorialGameStateBattingStep2Play::OnTouchDown(Vector2 /*pos*/) {
    if (!m_Tweener) return;
    const Ref<UIOBattingTutorialObject> measure = m_BattingUI ? m_BattingUI->TutorialObject() : nullptr;
    const Ref<BatCursor> cursor = m_BattingUI ? m_BattingUI->BatterBatCursor() : nullptr;
    if (!m_IsRetryTalking && measure && cursor) {
        const Ref<Engine::BoxCollider2D> core = cursor->MyBatCoreCollider();
        // Measuring starts from the bat core's local position, or from zero when the cursor has no
        // collider.
        measure->BeginCalcLength(core ? core->Object().LocalPosition() : Vector3::Zero);
    }
    HideGuide();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->ClearControlParam();
    if (m_BattingUI) m_BattingUI->SetBatPosition({0, 0});
    StopSwipeAnim();
}

void TutorialGameStateBattingStep2Play::OnTouchUp(Vector2 /*pos*/) {
    if (m_IsRetryTalking) {
        if (const Ref<TutorialEventManager> tutorial = Events()) tutorial->ForceTalkClose();
        m_IsRetryTalking = false;
        return;
    }
    // A release matters only if it ends a measured drag that moved but fell short while the script
    // was waiting. A drag that is long enough is left to OnUpdateState, which sends the script on.
    const Ref<UIOBattingTutorialObject> measure = m_BattingUI ? m_BattingUI->TutorialObject() : nullptr;
    if (!measure || !measure->IsCalcurationLength() || !IsHalt() || measure->CalcedLength() <= 0 ||
        measure->IsEnoughLength()) {
        return;
    }
    measure->EndCalcLength();
    // Input goes off while the bat and the batter are reset. Both paths below turn it on again,
    // the retry path after the talk has ended.
    SetTouchpad(false);
    SetTouchGestureEnable(false);
    ResetBatting();
    if (m_Batter) m_Batter->ChangeIdle2Pose();
    // A drag past the minimum but short of the goal gets spoken advice. One below the minimum just
    // brings the guide back, without a word from the script.
    if (measure->IsMinMoved()) {
        Goto("CaseRetryMove");
        m_IsRetryTalking = true;
        if (const Ref<TutorialEventUIManager> talk = TutorialEventUIManager::I()) {
            talk->SetOnEndTalkOnce(Bind(this, &TutorialGameStateBattingStep2Play::OnRetryTalkEnd));
        }
        return;
    }
    SetTouchpad(true);
    SetTouchGestureEnable(true);
    ShowGuide();
    PlaySwipeAnim(false);
}

// Starts a new attempt after the advice. PlaySwipeAnim sets the tween handle again, without which
// the next touch would not be measured.
void TutorialGameStateBattingStep2Play::OnRetryTalkEnd() {
    m_IsRetryTalking = false;
    SetTouchpad(true);
    SetTouchGestureEnable(true);
    ShowGuide();
    PlaySwipeAnim(false);
}

// The swing and the hits.

void TutorialGameStateBattingStep2Play::OnSwipe(const Engine::SwipeInfo& /*sw*/) {
    if (m_IsSwipeSubscribed) {
        Engine::Gestures::Events().Swipe.Remove(this, &TutorialGameStateBattingStep2Play::OnSwipe);
        m_IsSwipeSubscribed = false;
    }
    if (const Ref<TutorialEventManager> tutorial = Events()) tutorial->ForceTalkClose();
    if (!m_EnableSwipePlay) return;
    m_EnableSwipePlay = false;
    HideGuide();
    // Undoes the freeze from step 20 before the swing is requested, since time standing still
    // would hold up the batter and the ball too.
    if (TimeManager::IsValid()) TimeManager::I()->RevertTimeScale();
    if (m_Batter) {
        // The hit is set up before the swing is requested, so the swing already finds the prepared
        // result.
        m_Batter->ForceHitSetup(0, 0, 0);
        m_Batter->ReqSwing();
        // As the player's own swing does: the bat meets the ball as it swings.
        m_Batter->OnBallTouchFromEventFromLogic(Vector2());
    }
    HidePanel(UIType::Batting);
    if (m_Director) m_Director->StartRoutine(SwingRoutine(Ref<TutorialGameStateBattingStep2Play>(this)));
}

Routine TutorialGameStateBattingStep2Play::SwingRoutine(Ref<TutorialGameStateBattingStep2Play> self) {
    co_await Seconds(kSwingResumeWait);
    if (!self) co_return;
    // OnSwipe hid the batting panel but m_BattingUI still points to it, so the cursor's lock can
    // be ended here.
    self->SetLock(false);
    Resume();
}

// Cuts the input at contact, before any wait. m_IsFreeBatting is passed by value, so the routine
// keeps the path it started on even if a later step changes the flag.
void TutorialGameStateBattingStep2Play::OnImpact(const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    SetTouchGestureEnable(false);
    SetTouchpad(false);
    if (m_Director) {
        m_Director->StartRoutine(ImpactRoutine(Ref<TutorialGameStateBattingStep2Play>(this), m_IsFreeBatting));
    }
}

// Counts the hit and moves on. A lesson hit always resumes the script. A free hit ends the lesson
// when it fills the order, and otherwise leads to the next pitch.
Routine TutorialGameStateBattingStep2Play::ImpactRoutine(Ref<TutorialGameStateBattingStep2Play> self,
                                                         bool freeBatting) {
    if (!freeBatting) {
        co_await Seconds(kLessonHitWait);
        if (!self) co_return;
        self->AddSuccess();
        Resume();
        co_return;
    }
    HidePanel(UIType::Batting);
    co_await Seconds(kFreeHitWait);
    if (!self) co_return;
    self->AddSuccess();
    if (self->IsOrderFull()) {
        // Set before the jump, so a NextPlay event that arrives afterwards cannot restart the step
        // or send the script to another label.
        self->m_StopThrowing = true;
        Goto("CaseFin");
        self->ExecStateFin();
        co_return;
    }
    co_await Seconds(kFreeNextPitchWait);
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Capture({});
    // Leaves one frame between the screenshot request and the change of play.
    co_await NextFrame{};
    // Passing true skips the umpire's judgement, so a strike left over from an earlier pitch
    // cannot turn this hit into a strike message.
    if (self) self->OnNextPlayInternal(true);
}

void TutorialGameStateBattingStep2Play::OnNextPlay(const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    if (!m_StopThrowing) OnNextPlayInternal(false);
}

const char* TutorialGameStateBattingStep2Play::StrikeLabel(bool swung, bool goodTiming, float rawTiming,
                                                           bool twoSuccesses) {
    // With two successes the same result gets a label with a 1 in front. A swing of raw timing 0.2
    // without good timing gives "Case0", or "Case10" near the end, and one of -0.2 gives "Case1"
    // or "Case11". Exactly 0 belongs to the first group.
    if (!swung) return twoSuccesses ? "Case12" : "Case2";
    if (goodTiming) return twoSuccesses ? "Case14" : "Case4";
    if (rawTiming >= 0) return twoSuccesses ? "Case10" : "Case0";
    return twoSuccesses ? "Case11" : "Case1";
}

void TutorialGameStateBattingStep2Play::OnNextPlayInternal(bool impact) {
    const bool twoSuccesses = SuccessCount() == UIInGameTutorialOrder::kLastBeforeFull;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Contact, a missing umpire and any judgement other than a strike share this branch: the step
    // restarts quietly unless one success is left, which has its own message.
    if (impact || !umpire || umpire->LastJudge != UmpireJudgeType::Strike) {
        if (twoSuccesses) {
            Goto("Case9");
        } else {
            RestartState();
        }
    } else {
        const bool swung = umpire->IsBatterSwing();
        const bool good = m_Batter && m_Batter->LastJudgeSwingTimingSuccessForTutorial();
        const float raw = m_Batter ? m_Batter->LastSwingTimingRawValue() : 0;
        Goto(StrikeLabel(swung, good, raw, twoSuccesses));
    }
    // Cleared after the label is chosen. Otherwise the good timing of this swing could be read
    // again for a later pitch and give "Case4" wrongly.
    if (m_Batter) m_Batter->SetLastJudgeSwingTimingSuccessForTutorial(false);
}

}  // namespace Korvex
