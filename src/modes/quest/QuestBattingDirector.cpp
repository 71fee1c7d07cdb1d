/*
 * Drives the quest's mini-games as a graph of states, from loading through each game's rounds to
 * the game set. Initialize supplies the state objects, DefineGraph lays down which request leads
 * where, and QuestBattingRoot enters the graph at its chosen first state. The shared opening runs
 * Load, Start, Run and SetupMinigame, which prepares the match settings and batter and switches
 * the scene's game mode. Each mini-game has an entry of its own at its set-up state and then loops
 * from judgement back to start. States do their work in OnEnter and OnStay and leave by calling
 * Finish with a request, while the selected stage in InGameQuestManager decides which game is
 * played.
 */
#include "src/modes/quest/QuestBattingDirector.h"

#include "engine/graph/GraphVariables.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/director/ModeGraph.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/flow/scene/PlayDirectorNormalGame.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/SpeedGun.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/modes/quest/QuestBattingStateGameSet.h"
#include "src/modes/quest/states/QuestBattingMinigameStates.h"
#include "src/modes/quest/states/QuestPitchingAgainstBatterStates.h"
#include "src/modes/quest/states/QuestPitchingMinigameStates.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(QuestBattingDirector)
REGISTER(QuestBattingRoot)

using State = QuestBattingDirectorState;

namespace {

// Null when there is no game manager or when the current scene is of another type, so callers test
// the result.
Ref<NormalGameScene> CurrentNormalScene() {
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    return manager ? manager->CurrentScene().As<NormalGameScene>() : nullptr;
}

std::shared_ptr<QuestStageModel> SelectedStage() {
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    return quest ? quest->GetSelectStage() : nullptr;
}

// An empty result covers a missing manager, stage or mission alike. Callers treat that as having
// no mini-game to set up.
std::optional<QuestModeType> SelectedMode() {
    const std::shared_ptr<QuestStageModel> stage = SelectedStage();
    if (!stage || !stage->mission) return std::nullopt;
    return stage->mission->modeType;
}

}  // namespace

// Director

void QuestBattingDirector::Initialize() {
    // The base is initialized before any state is added to it.
    DirectorBase::Initialize();
    // Each state is given this director. Every state named in DefineGraph needs its object here,
    // so a new game must be added in both places. Next, Defense, OnePlayResult and Homerun get
    // none, because the graph uses them only as requests.
    const Ref<QuestBattingDirector> self(this);
    AddState<QuestBattingStateLoad>(State::Load, State::Load, self);
    AddState<QuestBattingStateStart>(State::Start, State::Start, self);
    AddState<QuestBattingStateRun>(State::Run, State::Run, self);
    AddState<QuestBattingStateSetupMinigame>(State::SetupMinigame, State::SetupMinigame, self);
    AddState<QuestBattingStateGameSet>(State::GameSet, State::GameSet, self);
    AddState<QuestBattingStateSetupPinball>(State::SetupPinball, State::SetupPinball, self);
    AddState<QuestBattingStateStartPinball>(State::StartPinball, State::StartPinball, self);
    AddState<QuestBattingStateBattingPinball>(State::BattingPinball, State::BattingPinball, self);
    AddState<QuestBattingStateFlyPinball>(State::FlyPinball, State::FlyPinball, self);
    AddState<QuestBattingStateJudgePinball>(State::JudgePinball, State::JudgePinball, self);
    AddState<QuestBattingStateSetupMeet>(State::SetupMeet, State::SetupMeet, self);
    AddState<QuestBattingStateStartMeet>(State::StartMeet, State::StartMeet, self);
    AddState<QuestBattingStateBattingMeet>(State::BattingMeet, State::BattingMeet, self);
    AddState<QuestBattingStateFlyMeet>(State::FlyMeet, State::FlyMeet, self);
    AddState<QuestBattingStateJudgeMeet>(State::JudgeMeet, State::JudgeMeet, self);
    AddState<QuestBattingStateSetupPowerful>(State::SetupPowerful, State::SetupPowerful, self);
    AddState<QuestBattingStateStartPowerful>(State::StartPowerful, State::StartPowerful, self);
    AddState<QuestBattingStateBattingPowerful>(State::BattingPowerful, State::BattingPowerful, self);
    AddState<QuestBattingStateFlyPowerful>(State::FlyPowerful, State::FlyPowerful, self);
    AddState<QuestBattingStateJudgePowerful>(State::JudgePowerful, State::JudgePowerful, self);
    AddState<QuestBattingStateSetupStruck>(State::SetupStruck, State::SetupStruck, self);
    AddState<QuestBattingStateStartStruck>(State::StartStruck, State::StartStruck, self);
    AddState<QuestBattingStatePitchingStruck>(State::PitchingStruck, State::PitchingStruck, self);
    AddState<QuestBattingStateJudgeStruck>(State::JudgeStruck, State::JudgeStruck, self);
    AddState<QuestBattingStateSetupSniper>(State::SetupSniper, State::SetupSniper, self);
    AddState<QuestBattingStateStartSniper>(State::StartSniper, State::StartSniper, self);
    AddState<QuestBattingStatePitchingSniper>(State::PitchingSniper, State::PitchingSniper, self);
    AddState<QuestBattingStateJudgeSniper>(State::JudgeSniper, State::JudgeSniper, self);
    AddState<QuestBattingStateSetupPerfectPitch>(State::SetupPerfectPitch, State::SetupPerfectPitch, self);
    AddState<QuestBattingStateStartPerfectPitch>(State::StartPerfectPitch, State::StartPerfectPitch, self);
    AddState<QuestBattingStatePitchingPerfectPitch>(State::PitchingPerfectPitch, State::PitchingPerfectPitch, self);
    AddState<QuestBattingStateJudgePerfectPitch>(State::JudgePerfectPitch, State::JudgePerfectPitch, self);
    AddState<QuestBattingStateSetupWeakPoint>(State::SetupWeakPoint, State::SetupWeakPoint, self);
    AddState<QuestBattingStateStartWeakPoint>(State::StartWeakPoint, State::StartWeakPoint, self);
    AddState<QuestBattingStatePitchingWeakPoint>(State::PitchingWeakPoint, State::PitchingWeakPoint, self);
    AddState<QuestBattingStateJudgeWeakPoint>(State::JudgeWeakPoint, State::JudgeWeakPoint, self);
}

// Builds the name of the event that enters the graph at a given state. Load uses the root's
// ordinary start event, while other states get a name of their own, such as QuestSetupPinball for
// SetupPinball. DefineGraph and QuestBattingRoot::Run both call this, which keeps the two sides in
// step.
std::string QuestBattingDirector::StartEventOf(State first) {
    return first == State::Load ? std::string(RootBase::kStartEvent) : "Quest" + EnumName(first);
}

void QuestBattingDirector::DefineGraph(Engine::Graph& graph) {
    using enum QuestBattingDirectorState;
    // In the transition lists a pair reads as request, then target, and a bare state is a request
    // for that state itself. Run, for example, asks for SetupMinigame by name.
    ModeGraph<State, PlayDirectorQuestBatting> mode(graph);
    // Load and the seven set-up states are the only entry points. Start or Run as a first state
    // would raise an event for which the graph has no entry.
    mode.Entry(StartEventOf(Load), Load).State(Load, {{Next, Start}}).State(Start, {{Next, Run}});
    mode.State(Run, {SetupMinigame}).State(SetupMinigame);
    // The batting games fly the ball in play; a home run is judged like any other play.
    struct Batting {
        // One row of this table describes a whole batting game, so its states must be listed in
        // the order in which they are played.
        State setup, start, play, fly, judge;
    };
    for (const Batting& game : {Batting{SetupPinball, StartPinball, BattingPinball, FlyPinball, JudgePinball},
                                Batting{SetupMeet, StartMeet, BattingMeet, FlyMeet, JudgeMeet},
                                Batting{SetupPowerful, StartPowerful, BattingPowerful, FlyPowerful, JudgePowerful}}) {
        mode.Entry(StartEventOf(game.setup), game.setup);
        mode.State(game.setup, {{Next, game.start}}).State(game.start, {{Next, game.play}});
        // A ball put in play raises Defense and moves to the fly state. A result that comes
        // without it goes straight to the judgement. For pinball a full round is StartPinball,
        // BattingPinball, FlyPinball, JudgePinball.
        mode.State(game.play, {{Defense, game.fly}, {OnePlayResult, game.judge}, {Homerun, game.judge}});
        mode.State(game.fly, {{OnePlayResult, game.judge}, {Homerun, game.judge}});
        // Next starts another round at the start state, not at set-up, so whatever the set-up
        // state does happens once per entry. GameSet ends the loop.
        mode.State(game.judge, {{Next, game.start}, GameSet});
    }
    // The pitching games have no fly state: a batted ball goes to the judgement at once.
    struct Pitching {
        State setup, start, play, judge;
    };
    for (const Pitching& game :
         {Pitching{SetupStruck, StartStruck, PitchingStruck, JudgeStruck},
          Pitching{SetupSniper, StartSniper, PitchingSniper, JudgeSniper},
          Pitching{SetupPerfectPitch, StartPerfectPitch, PitchingPerfectPitch, JudgePerfectPitch},
          Pitching{SetupWeakPoint, StartWeakPoint, PitchingWeakPoint, JudgeWeakPoint}}) {
        mode.Entry(StartEventOf(game.setup), game.setup);
        mode.State(game.setup, {{Next, game.start}}).State(game.start, {{Next, game.play}});
        // All three requests share one target, so the judge state itself has to tell a batted ball
        // from a finished play.
        mode.State(game.play, {{Defense, game.judge}, {OnePlayResult, game.judge}, {Homerun, game.judge}});
        mode.State(game.judge, {{Next, game.start}, GameSet});
    }
    // The game set ends the quest and leaves the scene; it answers no request.
    mode.State(GameSet);
}

// m_FirstState has to be Load or one of the set-up states, as only those have an entry in the
// graph.
void QuestBattingRoot::Run() {
    RunFrom(QuestBattingDirector::StartEventOf(m_FirstState));
}

// State base

void QuestBattingStateBase::RequestNextState(State state) {
    if (m_Director) m_Director->RequestNext(state);
}

// The request is stored before the state ends, so that it is already in place when
// StateBase::Finish runs.
void QuestBattingStateBase::Finish(State state) {
    m_RequestNext = state;
    Finish();
}

// Declaring Finish(State) in this class hides the base's version without arguments, and this
// overload makes that one callable again from the states.
void QuestBattingStateBase::Finish() {
    StateBase::Finish();
}

// Any camera animation a state started is stopped on the way out, so it can't run on into the next
// state. States that override OnExit must still call this one.
void QuestBattingStateBase::OnExit() {
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->StopCameraAnimation();
    NormalModeCommonState::OnExit();
}

// Load

void QuestBattingStateLoad::OnEnter() {
    // The step, the fade flag and the timer are all set afresh here, because OnStay reads them on
    // every later call. The flag has to be cleared before FadeIn is called, or the reset could
    // wipe out its callback.
    m_Step = Step::WaitPostSetup;
    m_isEndFade = false;
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->LoadQuestBattings();
    m_scene = CurrentNormalScene();
    // Only starts the post-setup; OnStay asks the scene whether it has ended.
    NormalGameScene::PostSetup();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<DefenseControllerSkelton>& defense : characters->CurrentDefenseControllers()) {
            if (defense) defense->Hide();
        }
        if (const Ref<GameCharacterController> umpire = characters->UmpireController()) umpire->Hide();
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->WarmUp();
    // Without a UI manager there is no fade to call back, so the flag is set directly. Otherwise
    // OnStay would wait in WaitFadeIn for ever.
    if (UIManager::IsValid()) {
        UIManager::I()->ShowLoadingScreen(false);
        UIManager::I()->FadeIn(Bind(this, [this] { m_isEndFade = true; }));
    } else {
        m_isEndFade = true;
    }
    m_time = 0;
    QuestBattingStateBase::OnEnter();
}

// Moves on by at most one step per call, so even with nothing to wait for it takes four calls:
// post-setup, fade, time, and then Finish. The waiting time starts to count only when the first
// two steps are done.
void QuestBattingStateLoad::OnStay() {
    QuestBattingStateBase::OnStay();
    switch (m_Step) {
        case Step::WaitPostSetup:
            // A missing scene counts as ready, since nothing could ever report the end of its
            // post-setup.
            if (!m_scene || m_scene->IsEndPostSetup()) m_Step = Step::WaitFadeIn;
            break;
        case Step::WaitFadeIn:
            if (m_isEndFade) m_Step = Step::WaitTime;
            break;
        case Step::WaitTime:
            // The loading screen stays for more than two seconds after the fade-in, however fast the post-setup was.
            m_time += TimeManager::DeltaTime3D();
            if (m_time > MinWaitTime) m_Step = Step::End;
            break;
        case Step::End: Finish(State::Next); break;
    }
}

// The loading screen shown in OnEnter comes down here, so it is hidden however the state is left.
void QuestBattingStateLoad::OnExit() {
    if (UIManager::IsValid()) UIManager::I()->HideLoadScreen();
    QuestBattingStateBase::OnExit();
}

// Start

void QuestBattingStateStart::OnEnter() {
    // Everything in this state happens within OnEnter, which ends by asking for Next, so Run
    // follows without any waiting.
    QuestBattingStateBase::OnEnter();
    if (const Ref<InGameQuestManager> quest = InGameQuestManager::I()) quest->SetIsEnabledQuest(true);
    if (InGameManager::IsValid()) InGameManager::SetPhase(InGamePhaseType::QuestMinigameBatting);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Setup();
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        // The three audience channels are switched off before the stadium is set running.
        for (const AudienceChannelType channel :
             {AudienceChannelType::MainLoop, AudienceChannelType::Cheer, AudienceChannelType::Surprise}) {
            stadium->SetChannelActive(channel, false);
        }
        stadium->Run();
    }
    UpdatePitchLabels();
    Finish(State::Next);
}

// Writes the names of the current pitcher's pitches into global graph variables, from which the
// labels can be read. Without a pitcher or his data, the variables keep what they held.
void QuestBattingStateStart::UpdatePitchLabels() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    if (!pitcher || !pitcher->MyData()) return;
    const auto courses = pitcher->MyData()->CoursesLegacy();
    // The number beside each label is an index into the pitcher's courses, not a pitch type; the
    // type is the value found at that index. The indices have gaps, so they can't be replaced by a
    // running count.
    static constexpr std::pair<const char*, size_t> kLabels[] = {
        {"UI/Label/TypePitch_Up", 0},   {"UI/Label/TypePitch_Right", 3},      {"UI/Label/TypePitch_Lower_Right", 5},
        {"UI/Label/TypePitch_Down", 6}, {"UI/Label/TypePitch_Lower_left", 7}, {"UI/Label/TypePitch_Left", 9}};
    Engine::GraphVariables& global = Engine::GraphVariables::Global();
    for (const auto& [name, course] : kLabels) {
        // A shorter course list simply leaves the label alone. With eight courses, index 7 is
        // still written but index 9 is skipped.
        if (course >= courses.size()) continue;
        KuiTools::SetStringVariable(global.Find<std::string>(name),
                                    SpeedGun::GetPitchTypeName(static_cast<PitchType>(courses[course])));
    }
}

// Run

void QuestBattingStateRun::OnEnter() {
    // Clears what an earlier game may have left behind, namely batting settings, camera, effects
    // and mission recorder, before the mini-game is chosen.
    QuestBattingStateBase::OnEnter();
    if (InGameManager::IsValid()) {
        InGameManager::I()->SetTouchpadEnable(true);
        InGameManager::GameSettings()->ResetBattingSettings(false);
    }
    if (UIManager::IsValid()) UIManager::I()->SetTouchpadEnable(true);
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->ResetBattingCamera();
    if (const Ref<InGameEffect> effects = InGameEffect::I()) effects->ClearAllEffect();
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    if (QuestMissionRecorder* recorder = quest ? quest->Recorder() : nullptr) recorder->Reset();
    const std::optional<QuestModeType> mode = SelectedMode();
    // What counts is whether GameModeOf returns a value, not which one, so a game mode numbered 0
    // would still lead to SetupMinigame.
    Finish(mode && QuestBattingStateSetupMinigame::GameModeOf(*mode) ? State::SetupMinigame : State::Next);
}

// Puts the shadows of the fielders and the batter back to their default settings before the next
// state takes over.
void QuestBattingStateRun::OnExit() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        const auto reset = [](const Ref<GameCharacterController>& character) {
            if (!character) return;
            // Inactive children are searched as well, so a shadow that is switched off at this
            // moment is reset too.
            if (const Ref<PlaneProjectionShadow> shadow =
                    character->Object().GetComponentInChildren<PlaneProjectionShadow>(Inactive::Include)) {
                shadow->SetDefaultSetting();
            }
        };
        for (const Ref<DefenseControllerSkelton>& defense : characters->CurrentDefenseControllers()) reset(defense);
        reset(characters->CurrentBatterController());
    }
    QuestBattingStateBase::OnExit();
}

// Mini-game set-up

std::optional<int> QuestBattingStateSetupMinigame::GameModeOf(QuestModeType mode) {
    using GameMode = NormalGameScene::GameMode;
    // Run uses this mapping to decide whether there is a mini-game at all, and OnEnter below uses
    // it to pick the game mode. A new mode type must be added here, or Run won't go on to
    // SetupMinigame for it.
    switch (mode) {
        case QuestModeType::Pinball: return static_cast<int>(GameMode::QuestBattingPinball);
        // Bunt has no game mode of its own and is played as Meet.
        case QuestModeType::Meet:
        case QuestModeType::Bunt: return static_cast<int>(GameMode::QuestBattingMeet);
        case QuestModeType::Powerful: return static_cast<int>(GameMode::QuestBattingPowerful);
        case QuestModeType::Struck: return static_cast<int>(GameMode::QuestBattingStruck);
        case QuestModeType::Sniper: return static_cast<int>(GameMode::QuestBattingSniper);
        case QuestModeType::PerfectPitch: return static_cast<int>(GameMode::QuestBattingPerfectPitch);
        case QuestModeType::WeakPoint: return static_cast<int>(GameMode::QuestBattingWeakPoint);
    }
    return std::nullopt;
}

// Prepares settings first, then the batter, then the scene's game mode, so the new mode finds both
// ready. The state never calls Finish, and the graph gives it no way out.
void QuestBattingStateSetupMinigame::OnEnter() {
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    const std::shared_ptr<QuestMissionInfo> mission = quest ? quest->CurrentMissionInfo() : nullptr;
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    if (settings) {
        // General values come first, because the switch further down may override them: WeakPoint
        // turns the strike zone attribute back on.
        settings->IsEnabledStrikezoneAttribute = false;
        settings->IsEnabledCalledGame = false;
        if (mission) {
            // The mission's levels go to both home and away, so they hold whichever side bats or
            // pitches. Without a mission the levels already in the settings remain.
            settings->HomeBattingCpuLevel = settings->AwayBattingCpuLevel = mission->BatterCpuLevel();
            settings->HomePitchingCourseCpuLevel = settings->AwayPitchingCourseCpuLevel =
                mission->PitcherCourseCpuLevel();
            settings->HomePitchingTypeCpuLevel = settings->AwayPitchingTypeCpuLevel = mission->PitcherTypeCpuLevel();
        }
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        // The batter is spawned and then set up with his own data and role on the home side. If
        // spawning fails, the batter box isn't set either.
        if (const Ref<BatterControllerSkelton> batter = characters->SpawnBatter(0, BatterControllerType::Basic, true)) {
            m_Batter = batter;
            batter->Setup(batter->MyData(), batter->MyRole(), HomeAway::HOME);
            characters->SetBatterBoxInHands();
        }
    }
    const std::optional<QuestModeType> mode = SelectedMode();
    if (settings && mode) {
        // Adjusts the settings by kind of game. The four batting modes share one case, while the
        // pitching modes differ in details, so a flag set for one of them doesn't hold for all.
        switch (*mode) {
            case QuestModeType::Pinball:
            case QuestModeType::Meet:
            case QuestModeType::Bunt:
            case QuestModeType::Powerful:
                settings->HomePitchingTimingCpuLevel = settings->AwayPitchingTimingCpuLevel =
                    PitchingTimingCpuLevel::NoMissAndBad;
                settings->IsDisabledShotPerfect = true;
                break;
            case QuestModeType::Struck:
                // Struck hides the shot result as the other pitching games do, but it also
                // silences the catch sound and doesn't force the quick motion.
                settings->IsDisabledShotResult = true;
                settings->IsDisabledCatchSe = true;
                break;
            // The fall-through is intended: WeakPoint needs everything that Sniper and
            // PerfectPitch set, plus the strike zone attribute.
            case QuestModeType::WeakPoint: settings->IsEnabledStrikezoneAttribute = true; [[fallthrough]];
            case QuestModeType::Sniper:
            case QuestModeType::PerfectPitch:
                settings->IsDisabledShotResult = true;
                settings->IsForceQuickMotion = true;
                break;
        }
    }
    // Without a selected mode, or without a normal game scene, the game mode stays as it is.
    if (const std::optional<int> gameMode = mode ? GameModeOf(*mode) : std::nullopt) {
        if (const Ref<NormalGameScene> scene = CurrentNormalScene()) {
            scene->ChangeGameMode(static_cast<NormalGameScene::GameMode>(*gameMode));
        }
    }
    // The base OnEnter comes last here, after the change of game mode, whereas Start and Run call
    // it first.
    QuestBattingStateBase::OnEnter();
}

}  // namespace Korvex
