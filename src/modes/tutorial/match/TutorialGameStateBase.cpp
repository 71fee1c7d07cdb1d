/*
 * Holds the states around the lessons of the tutorial match and the parser that hands script
 * parameters to a state. A state names its successor through Finish, which stores it in
 * m_RequestNext; OnFinish then passes that value to the director. Load and Start prepare the match
 * and go on to Next. Switch looks for an open step by name and finishes with it, or, with none
 * left, clears the user and jumps to the entrance scene.
 */
#include "src/modes/tutorial/match/TutorialGameStateBase.h"

#include <array>

#include "engine/base/Text.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"

namespace Korvex {

using State = TutorialGameDirector::State;

void TutorialGameStateBase::RequestNextState(State state) {
    if (m_Director) m_Director->RequestNext(state);
}

void TutorialGameStateBase::Finish(State state) {
    // Stored before finishing, because OnFinish reads it. The call below is the overload without
    // arguments, so the depth of field goes off whichever form a state uses.
    m_RequestNext = state;
    Finish();
}

void TutorialGameStateBase::Finish() {
    if (PostEffectManager::IsValid()) PostEffectManager::I()->DeactiveDoF();
    StateBase::Finish();
}

void TutorialGameStateBase::OnExit() {
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->StopCameraAnimation();
    NormalModeCommonState::OnExit();
}

// Splits at commas and needs at least two elements. "State,3" calls OnChangeState with 3 and both
// elements; a lone "State" or an id that is no number calls neither handler. The whole string goes
// on to the base in every case.
void TutorialGameStateBase::OnTutorialCallFunc(const std::string& param) {
    if (!param.empty()) {
        const std::vector<std::string> elements = Engine::Text::Split(param, ',');
        if (elements.size() >= 2) {
            if (elements[0] == "State") {
                if (const std::optional<int> state = Engine::Text::ParseInt(elements[1])) {
                    OnChangeState(*state, elements);
                }
            } else if (elements[0] == "Tips") {
                if (const std::optional<int> id = Engine::Text::ParseInt(elements[1])) {
                    // Each value that is there and reads as a number replaces its default; the first one missing
                    // ends the list.
                    const std::string text = elements.size() > 2 ? elements[2] : std::string();
                    // For example "Tips,2,Hello,100,-50,300" gives the position (100, -50), the
                    // width 300 and the default height 400. The text cannot contain a comma, since
                    // the split would end it there and shift the numbers.
                    std::array<float, 2> position{0, 0};
                    std::array<int, 2> size{kDefaultTipsWidth, kDefaultTipsHeight};
                    for (size_t i = 0; i < position.size() && 3 + i < elements.size(); ++i) {
                        position[i] = Engine::Text::ParseFloat(elements[3 + i]).value_or(position[i]);
                    }
                    for (size_t i = 0; i < size.size() && 5 + i < elements.size(); ++i) {
                        size[i] = Engine::Text::ParseInt(elements[5 + i]).value_or(size[i]);
                    }
                    OnTips(*id, text, position[0], position[1], size[0], size[1]);
                }
            }
        }
    }
    NormalModeCommonState::OnTutorialCallFunc(param);
}

// Load

void TutorialGameStateLoad::OnEnter() {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        // The channels are switched off before Run, so the stadium starts with them already
        // inactive.
        for (const AudienceChannelType channel :
             {AudienceChannelType::MainLoop, AudienceChannelType::Cheer, AudienceChannelType::Surprise}) {
            stadium->SetChannelActive(channel, false);
        }
        stadium->Run();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->LoadTutorials();
    Finish(State::Next);
}

// Start

void TutorialGameStateStart::OnEnter() {
    if (InGameManager::IsValid()) {
        const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
        settings->IsEnabledStaminaSystem = false;
        settings->IsEnabledStrikezoneAttribute = false;
    }
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (characters) {
        // The away side bats in the top half, so its current batter is taken then and the home
        // side's in the bottom half. Without a score manager the top is assumed; without an umpire
        // the index is 0.
        const bool top = !InGameScoreManager::IsValid() || InGameScoreManager::I()->IsCurrentTop();
        const int index = !umpire ? 0 : top ? umpire->AwayBattingCurrentIndex() : umpire->HomeBattingCurrentIndex();
        if (const Ref<BatterControllerSkelton> batter =
                characters->SpawnBatter(index, BatterControllerType::Basic, true)) {
            // Kept in the member so that the Hidden call further down reaches the batter just
            // spawned.
            m_Batter = batter;
            characters->BeginEventAnimatorController(batter, batter->IsCurrentLeftHandBatting()
                                                                 ? InGameCharacterManager::EventState::BoxIn_L
                                                                 : InGameCharacterManager::EventState::BoxIn_R);
            characters->SetBatterBoxInHands();
            batter->Reset();
        }
    }
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->SetVisibleMittArea(true);
        mit->SetupStrikezone();
    }
    // Hidden only after the batter has been placed and reset above.
    if (m_Batter) m_Batter->Hidden();
    if (m_Catcher) m_Catcher->Hidden();
    if (m_Umpire) m_Umpire->Hide();
    Finish(State::Next);
}

// Switch

bool TutorialGameStateSwitch::HasTutorial(const std::string& name, int /*step*/) {
    // The name alone decides; the step argument has no effect. Without an event manager no
    // tutorial counts as open.
    return TutorialEventManager::IsValid() && TutorialEventManager::I()->FindTutorialData(name);
}

State TutorialGameStateSwitch::PickStep() {
    // The batting and pitching steps that have no state of their own are passed over as though they were not open:
    // entering them would leave the match standing with nothing to end it.
    static constexpr std::array kSteps{State::OpeningMovie, State::B_Step2_Play, State::PitcherMovie,
                                       State::P_Step1_Play, State::TitleMovie,   State::CardPackGet};
    // The first open step wins, so the order of the array is the order of the tutorial: with
    // B_Step2_Play and TitleMovie both open, B_Step2_Play is returned.
    for (const State step : kSteps) {
        // The enumerator's name is the lookup key, so it has to match the flow name in the
        // tutorial data; renaming an enumerator changes what is found.
        if (HasTutorial(EnumName(step))) return step;
    }
    return State::Next;
}

void TutorialGameStateSwitch::OnEnter() {
    const State step = PickStep();
    // Next serves here as the sign that nothing is open, and is not passed to Finish.
    if (step != State::Next) {
        Finish(step);
        return;
    }
    // The match is over: the next scene downloads the user again.
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->SetUser(nullptr);
    // This path does not call Finish, so no successor is requested from the director; the scene
    // change takes over.
    if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::GameEntrance);
}

}  // namespace Korvex
