/*
 * Builds the state machine of the tutorial match. Initialize creates the state objects, and
 * DefineGraph lays down the moves between them. Load and Start run once on the way to Switch; from
 * then on control goes from Switch to a step and back to Switch on Next. A step has to appear in
 * both methods, because one supplies the object and the other the way in and out.
 */
#include "src/modes/tutorial/TutorialGameDirector.h"

#include <array>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/director/ModeGraph.h"
#include "src/match/flow/scene/PlayDirectorNormalGame.h"
#include "src/modes/tutorial/match/TutorialGameStateBase.h"
#include "src/modes/tutorial/match/TutorialGameStateBattingStep2Play.h"
#include "src/modes/tutorial/match/TutorialGameStateCardPackGet.h"
#include "src/modes/tutorial/match/TutorialGameStateMovies.h"
#include "src/modes/tutorial/match/TutorialGameStatePitchingStep1Play.h"

namespace Korvex {

REGISTER(TutorialGameDirector)

FieldType TutorialGameDirector::GetTutorialStadium() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // One branch is nullptr, so the conditional yields a temporary pointer; binding it to a const
    // reference keeps it alive until the function returns.
    const std::shared_ptr<UserModel>& user = global ? global->User() : nullptr;
    return InGameExtension::TeamToStadium(user ? user->teamId : Baseball::Team::NONE);
}

void TutorialGameDirector::Initialize() {
    DirectorBase::Initialize();
    const Ref<TutorialGameDirector> self(this);
    AddState<TutorialGameStateLoad>(State::Load, State::Load, self);
    AddState<TutorialGameStateStart>(State::Start, State::Start, self);
    AddState<TutorialGameStateSwitch>(State::Switch, State::Switch, self);
    AddState<TutorialGameStateOpeningMovie>(State::OpeningMovie, self);
    AddState<TutorialGameStatePitcherMovie>(State::PitcherMovie, self);
    AddState<TutorialGameStateTitleMovie>(State::TitleMovie, self);
    AddState<TutorialGameStateCardPackGet>(State::CardPackGet, self);
    AddState<TutorialGameStateBattingStep2Play>(State::B_Step2_Play, self);
    AddState<TutorialGameStatePitchingStep1Play>(State::P_Step1_Play, self);
}

void TutorialGameDirector::DefineGraph(Engine::Graph& graph) {
    using enum TutorialGameDirectorState;
    // The same six steps are listed again as the targets of Switch. Keep both lists equal: this
    // one gives each step its way back, the other its way in.
    static constexpr std::array kSteps{OpeningMovie, PitcherMovie, TitleMovie, CardPackGet, B_Step2_Play, P_Step1_Play};
    ModeGraph<State, PlayDirectorTutorialGame> mode(graph);
    mode.Entry("CommonNext", Load).State(Load, {{Next, Start}}).State(Start, {{Next, Switch}});
    mode.State(Switch, {OpeningMovie, PitcherMovie, TitleMovie, CardPackGet, B_Step2_Play, P_Step1_Play});
    for (const State step : kSteps) mode.State(step, {{Next, Switch}});
}

}  // namespace Korvex
