/*
 * Steps through the pause after a play: Common counts the display time, WaitTouch counts the
 * auto-skip time, and Next polls a flag before calling the overridable OnGotoNextState. Entry
 * resets both timers, the step and the flag, so no count carries over from an earlier play. Exit
 * clears what the play left in the control, score, screen and AI managers, then writes the
 * occupied bases to the score manager before the base class exits.
 */
#include "src/modes/quest/QuestBattingStatePlayResultCommon.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/pvp/InGameNet.h"

namespace Korvex {

namespace {

/// A strike-out or a walk while the user pitches: the catcher shows the ball he holds.
bool IsPitchedBallHeld() {
    // Whether the manager exists is tested before its phase is read; without a manager the answer
    // is simply no.
    if (!InGameManager::IsValid() || !InGameExtension::IsPitching(InGameManager::Phase())) return false;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return false;
    using AddResult = InGameScoreManager::AddResult;
    const AddResult result = umpire->Result();
    return result == AddResult::BatterOut || result == AddResult::Fourball;
}

bool IsCameraOnFly() {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    return cameras && cameras->IsCurrentFly();
}

}  // namespace

void QuestBattingStatePlayResultCommon::OnEnter() {
    m_Timer = 0;
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CheckRunnersForceStatus();
    MatchScreens::Hide(InGameUI::UIType::CharacterBallon);
    OnSetupSkipTimer();
    m_AutoSkipWaitTimer = 0;
    m_State = State::Common;
    m_IsGoToNext = false;
    // The extra goals are checked before the checkpoint is taken, so whatever the check changes is
    // already in place by then.
    CheckSubMissions();
    if (const Ref<InGameSaveManager> save = InGameSaveManager::I()) save->Checkpoint();
    QuestBattingStateBase::OnEnter();
}

void QuestBattingStatePlayResultCommon::OnSetupSkipTimer() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global) return;
    // If the row is missing on the very first entry, the limit is still 0, and WaitTouch ends in
    // its first frame without a new press.
    if (const GameParameterConfigData* config =
            global->GetGameParameterConfigData(ConfigParameter::Online_AutoSkipSettings)) {
        m_AutoSkipTime = config->param1;
    }
}

void QuestBattingStatePlayResultCommon::CheckSubMissions() {
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    if (QuestMissionRecorder* recorder = quest ? quest->Recorder() : nullptr) recorder->CheckSubMissions();
}

void QuestBattingStatePlayResultCommon::OnGotoNextState() {
    if (const Ref<TimeManager> time = TimeManager::I()) time->SetTimeScale(1);
}

void QuestBattingStatePlayResultCommon::OnStay() {
    switch (m_State) {
        case State::Common: OnStayCommon(); break;
        case State::WaitTouch: OnStayWaitTouch(); break;
        case State::Next:
            // The flag is not cleared here, so OnGotoNextState would run again on any further
            // OnStay before the state is left.
            if (m_IsGoToNext) OnGotoNextState();
            break;
        default: Engine::Log::Error("Unexpected State in OnStay(NormalGameStateResult)"); break;
    }
    QuestBattingStateBase::OnStay();
}

void QuestBattingStatePlayResultCommon::OnStayCommon() {
    // This runs in each frame of the Common step, so the catch pose is requested repeatedly until
    // the display time is over.
    if (IsPitchedBallHeld()) {
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<GameCharacterController> catcher = characters ? characters->CurrentCatcherController() : nullptr;
        if (const Ref<GameCharacterAvatar> avatar = catcher ? catcher->MyAvatar() : nullptr) {
            avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::C_CatchBF);
        }
    }
    m_Timer += TimeManager::DeltaTime3D();
    // The time must be exceeded, not just reached: with 1.3 seconds and frames of 0.5, the timer
    // reads 0.5, 1.0 and 1.5, and the third frame goes on.
    if (m_Timer <= m_CommonDefaultTime) return;
    m_RequestNext = GetNext();
    // A camera that is following a fly skips the auto-skip wait altogether.
    if (IsCameraOnFly()) {
        NextState();
    } else {
        m_State = State::WaitTouch;
    }
}

void QuestBattingStatePlayResultCommon::OnStayWaitTouch() {
    if (Engine::Input::PointerWentDown()) return;
    // The limit is tested before the frame's time is added, so the frame that fills the timer does
    // not leave yet. With a limit of 1.0 and frames of 0.5, two frames add up to 1.0 and the third
    // moves on.
    if (m_AutoSkipWaitTimer >= m_AutoSkipTime) {
        NextState();
    } else {
        m_AutoSkipWaitTimer += TimeManager::DeltaTime3D();
    }
}

void QuestBattingStatePlayResultCommon::NextState() {
    if (m_RequestNext == QuestBattingDirectorState::GameSet) {
        m_IsGoToNext = true;
    } else if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) {
        // The callback only raises the flag, and OnStay does the actual leaving. It therefore
        // makes no difference whether the capture answers at once, before m_State becomes Next, or
        // some frames later.
        shot->Capture(Bind(this, [this] { m_IsGoToNext = true; }));
    } else {
        // Without the capture there is no cross-fade to wait for.
        m_IsGoToNext = true;
    }
    m_State = State::Next;
}

void QuestBattingStatePlayResultCommon::OnExit() {
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StopFrameCount();
    }
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->ClearOnePlayWorkData();
    for (const InGameUI::UIType type :
         {InGameUI::UIType::Production, InGameUI::UIType::BattingTimingGauge, InGameUI::UIType::HitResult}) {
        MatchScreens::Hide(type);
    }
    InGameNet::ClearStatus();
    InGameControlManager::SetAnimatorUpdateMode(true);
    if (const Ref<AI::InGameAIMaster> master = AI::InGameAIMaster::I()) master->Clear();
    ApplyDiamondCount();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<GameCharacterController>& body :
             {characters->CurrentPitcherController(), characters->CurrentCatcherController()}) {
            // A body that is not a DefenseControllerSkelton gives null in this cast and is
            // skipped, as is a missing pitcher or catcher.
            if (const Ref<DefenseControllerSkelton> defense = body ? body.As<DefenseControllerSkelton>() : nullptr) {
                defense->SetAnimatorController();
            }
        }
    }
    QuestBattingStateBase::OnExit();
}

void QuestBattingStatePlayResultCommon::ApplyDiamondCount() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    DiamondCountData data;
    // With runners on first and third, only those two flags are set. Runners at any other position
    // are ignored, and without a character manager the book still receives the default data.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<RunnerControllerSkelton>& runner : characters->AliveRunners()) {
            if (!runner) continue;
            switch (runner->CurrentOccupation()) {
                case BaseType::First: data.first = true; break;
                case BaseType::Second: data.second = true; break;
                case BaseType::Third: data.third = true; break;
                default: break;
            }
        }
    }
    book->UpdateDiamondData(data);
}

}  // namespace Korvex
