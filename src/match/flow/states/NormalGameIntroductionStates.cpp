/*
 * Plays the opening of a match as a set of states: the versus panel, two order introductions and a
 * short cut to the top batter. On entry each puts the shared camera controller into its movie
 * part, then waits for a panel, an animation or a transition and names its successor through
 * Finish. The two introductions share one pattern: m_DoneProcess ends the wait, m_RequestSkip
 * chooses the successor, and OnFinish requests m_RequestNext. Most singletons are tested before
 * use, so a missing one drops its effect and the flow goes on.
 */
#include "src/match/flow/states/NormalGameIntroductionStates.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIStartVS.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/skills/TeamSoulHelper.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

namespace {

using CameraViewType = InGameCameraController::CameraViewType;

constexpr uint32_t A_VSIntroduction = 10000;
constexpr uint32_t A_AwayStarting = 10001;
constexpr uint32_t A_HomeStarting = 10003;
constexpr uint32_t A_SoonGameStart = 12001;
constexpr float kSurpriseFade = 2.5F;

/// A line by its number in the commentary tables.
void FireLive(uint32_t id) {
    // The qualifier names the outer Korvex function directly and keeps this helper of the same
    // name out of the choice.
    Korvex::FireLive(static_cast<LiveEventId>(id));
}

void CaptureScreenShot() {
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Capture({});
}

Ref<InGameCameraController> Cameras() {
    return InGameCameraController::I();
}

/// Starts a camera animation of the opening, shown as a movie part.
void PlayOpeningAnimation(const std::string& name) {
    if (const Ref<InGameCameraController> cameras = Cameras()) {
        cameras->ChangeCameraViewType(CameraViewType::MoviePart, 0);
        cameras->PlayCameraAnimation(name, -1, nullptr);
    }
}

// Both values are local, so they count from the camera's parent and not from the world origin.
void PlaceEffectCamera(const Vector3& position, const Vector3& eulerAngles) {
    const Ref<InGameCameraController> cameras = Cameras();
    const Ref<Engine::Camera> effect = cameras ? cameras->EffectCamera() : nullptr;
    if (!effect) return;
    effect->Object().SetLocalPosition(position);
    effect->Object().SetLocalEulerAngles(eulerAngles);
}

// Also false without a camera controller, so a state waiting for its animation to end moves on
// instead of waiting for ever.
bool IsPlayingCameraAnimation() {
    const Ref<InGameCameraController> cameras = Cameras();
    return cameras && cameras->IsPlayingCameraAnimaton();
}

void HideSkipButton() {
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
}

void StopCameraAnimation() {
    if (const Ref<InGameCameraController> cameras = Cameras()) cameras->StopCameraAnimation();
}

}  // namespace

// Two kinds of continued match leave at once, before the panel, the commentary and the base entry.
// The pvp one still switches the camera to the movie part first.
void NormalGameStateVS::OnEnter() {
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager && manager->IsContinueFirstSetup()) {
        Finish(InGameState::Next, false);
        return;
    }
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (global && global->IsPvpContinuePlay()) {
        if (const Ref<InGameCameraController> cameras = Cameras()) {
            cameras->ChangeCameraViewType(CameraViewType::MoviePart, 0);
        }
        Finish(InGameState::Next, false);
        return;
    }
    PlayOpeningAnimation("VSBasic");
    if (TeamSoulHelper* souls = TeamSoulHelper::I()) souls->InitTeamSoul(true);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(InGameUI::UIType::StartVS);
    if (const Ref<GameScene> scene = GameScene::I()) {
        if (const Ref<DirectorBase> director = scene->SceneDirector()) {
            // The routine runs on the scene's director, so without a scene or director neither
            // commentary line is spoken.
            director->StartRoutine(WaitForPlayBallLiveRoutine(LiveStartTime));
        }
    }
    NormalGameStateBase::OnEnter();
}

// The delay is waited twice: with sec = 2 the first line comes after about 2 seconds and the
// second after about 4. The tutorial is looked up only after both waits, and having none counts as
// a normal match.
Routine NormalGameStateVS::WaitForPlayBallLiveRoutine(float sec) {
    co_await Seconds(sec);
    FireLive(A_VSIntroduction);
    co_await Seconds(sec);
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (!(tutorial && tutorial->IsTutorial())) FireLive(A_SoonGameStart);
}

void NormalGameStateVS::OnStay() {
    // The versus panel is asked to skip on a release (it refuses) and ends the opening when it reports finished.
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIStartVS> versus = ui ? ui->GetUI(InGameUI::UIType::StartVS).As<UIStartVS>() : nullptr;
    if (Engine::Input::PointerWentUp() && versus) versus->Skip();
    // The match's panel registry always makes the versus panel; without it the opening waits for a request.
    if (versus && versus->IsFinished()) Finish(InGameState::Next, true);
    NormalGameStateBase::OnStay();
}

void NormalGameStateVS::OnExit() {
    // Hide before unloading: a panel still on screen could otherwise draw from an atlas that is
    // gone.
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::StartVS);
    const std::string atlas = "InGameVS";
    KuiTools::UnloadAtlas(&atlas);
    NormalGameStateBase::OnExit();
}

void NormalGameStateInningPitcher::ExecuteOnEnter() {
    CharacterDefine::Setup();
    // Cleared on every entry, or a skip left from an earlier run would end this one on its first
    // tick.
    m_DoneProcess = false;
    m_RequestSkip = false;
    FireLive(A_AwayStarting);
    PlayOpeningAnimation("MyOrder");
    PlaceEffectCamera({-5, 1, 14}, {0, 60, 0});
    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowSkipButton(Bind(this, [this] { OnSkip(); }));
}

// Only sets flags; the state ends when ExecuteOnStay next sees m_DoneProcess, and ExecuteOnTrans
// then reads m_RequestSkip.
void NormalGameStateInningPitcher::OnSkip() {
    HideSkipButton();
    m_DoneProcess = true;
    m_RequestSkip = true;
}

// A waiting peer is tested before the animation because only that test marks a skip. If the
// animation ends in the same tick in which the peer is first seen waiting, it counts as a skip; if
// it ends with nobody waiting, m_RequestSkip stays false.
bool NormalGameStateInningPitcher::ExecuteOnStay() {
    if (!m_DoneProcess && IsOtherPartyWaiting()) {
        HideSkipButton();
        m_DoneProcess = true;
        m_RequestSkip = true;
    }
    if (!IsPlayingCameraAnimation() || IsOtherPartyWaiting()) m_DoneProcess = true;
    if (!m_DoneProcess) return false;
    CaptureScreenShot();
    return true;
}

void NormalGameStateInningPitcher::ExecuteOnTrans() {
    // With a live peer both clients take the same way out. The later one finds the other waiting and would skip the
    // batter's introduction, in whose barrier the earlier one then waits for ever; so both go on to it, where its
    // own barrier cuts the later one short again.
    const bool skip = m_RequestSkip && !m_CheckNetwork;
    // A skip without a network check gives Skip; a skip with one, or an animation that ran out,
    // gives InningBatter.
    Finish(skip ? InGameState::Skip : InGameState::InningBatter, true);
}

void NormalGameStateInningPitcher::ExecuteOnExit() {
    if (const Ref<InGameCameraController> cameras = Cameras(); cameras && cameras->CrossFade()) {
        cameras->SetCrossfade();
    }
    // Needed for the natural end, where neither OnSkip nor the waiting peer has hidden the button.
    HideSkipButton();
}

void NormalGameStateInningPitcher::OnFinish() {
    // Stop before the request: InningBatter starts its own animation on entry, which a later stop
    // could cut off.
    StopCameraAnimation();
    RequestNextState(m_RequestNext);
}

// No skip button is shown here, so only a waiting peer can set m_RequestSkip.
void NormalGameStateInningBatter::ExecuteOnEnter() {
    m_DoneProcess = false;
    m_RequestSkip = false;
    PlayOpeningAnimation("AwayOrder");
    PlaceEffectCamera({4.5F, 1, 2.5F}, {0, -123, 0});
    FireLive(A_HomeStarting);
}

bool NormalGameStateInningBatter::ExecuteOnStay() {
    if (!m_DoneProcess && IsOtherPartyWaiting()) {
        m_DoneProcess = true;
        m_RequestSkip = true;
    }
    if (IsPlayingCameraAnimation()) {
        // While the animation plays, the state stays until a peer is waiting; once it has ended,
        // the lines below finish it without marking a skip.
        m_DoneProcess = m_DoneProcess || IsOtherPartyWaiting();
        return m_DoneProcess;
    }
    m_DoneProcess = true;
    return true;
}

void NormalGameStateInningBatter::ExecuteOnTrans() {
    Finish(m_RequestSkip ? InGameState::Skip : InGameState::Start, true);
}

void NormalGameStateInningBatter::OnFinish() {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->ChangeSituation(StadiumSituation::InningBatter);
        stadium->StopAudienceSurprise(kSurpriseFade);
    }
    // The lambda reads m_RequestNext when it runs, not when it is bound. The animation is stopped
    // there too, so it goes on until the transition calls back.
    const Action next = Bind(this, [this] {
        StopCameraAnimation();
        RequestNextState(m_RequestNext);
    });
    if (const Ref<InGameCameraController> cameras = Cameras()) {
        cameras->PlayTransition_In(next);
    } else {
        // With no camera controller nothing would call back, so the next state is requested
        // directly.
        next();
    }
}

void NormalGameStateTopBatterIntroduction::OnEnter() {
    if (const Ref<InGameCameraController> cameras = Cameras()) {
        cameras->ChangeCameraViewType(CameraViewType::MoviePart, 0);
    }
    PlaceEffectCamera({4.5F, 1, 2.5F}, {0, -123, 0});
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<GameCharacterController> catcher = characters->CurrentCatcherController()) catcher->Hidden();
        if (const Ref<GameCharacterController> umpire = characters->UmpireController()) umpire->Hide();
    }
    // The end of this state hangs on this callback, which is why it is called directly when there
    // is no transition to run it.
    const Action finish = Bind(this, [this] { Finish(InGameState::Start, true); });
    if (const Ref<InGameCameraController> cameras = Cameras()) {
        cameras->PlayTransition_Out(finish);
    } else {
        finish();
    }
    NormalGameStateBase::OnEnter();
}

void NormalGameStateTopBatterIntroduction::OnExit() {
    // Captured on the way out, while the pitcher introduction captures in its stay step.
    CaptureScreenShot();
    NormalGameStateBase::OnExit();
}

}  // namespace Korvex
