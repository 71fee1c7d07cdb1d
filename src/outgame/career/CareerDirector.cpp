#include "src/outgame/career/CareerDirector.h"

#include "engine/graph/Graph.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/director/RootBase.h"
#include "src/game/scene/GameScene.h"
#include "src/outgame/career/flow/CareerCalenderStates.h"
#include "src/outgame/career/flow/CareerMenuStates.h"

namespace Korvex {

REGISTER(CareerDirector)
REGISTER(CareerPlayerRoot)

namespace {

using S = CareerDirectorState;

/// The states that each menu state may ask for.
constexpr S kMenuStates[] = {S::MenuLoad,         S::MenuStart,          S::MenuResume,      S::MenuNewGame,
                             S::MenuPlayerSelect, S::MenuPositionSelect, S::MenuGotoPrologue};
/// The calendar's states after its opening, which ask for each other by number.
constexpr S kCalenderStates[] = {S::CalenderDayProcessing, S::CalenderGotoMatch, S::CalenderGotoTraining,
                                 S::CalenderTermStart, S::CalenderNextDay};

}  // namespace

void CareerDirector::Initialize() {
    TypedDirector::Initialize();
    AddState<CareerStateMenuLoad>(S::MenuLoad);
    AddState<CareerStateMenuStart>(S::MenuStart);
    AddState<CareerStateMenuResume>(S::MenuResume);
    AddState<CareerStateMenuNewGame>(S::MenuNewGame);
    AddState<CareerStateMenuPlayerSelect>(S::MenuPlayerSelect);
    AddState<CareerStatePositionSelect>(S::MenuPositionSelect);
    AddState<CareerStateMenuGotoPrologue>(S::MenuGotoPrologue);
    AddState<CareerStatePlayerLoad>(S::PlayerLoad);
    AddState<CareerStateCalenderStart>(S::CalenderStart);
    AddState<CareerStateCalenderDayProcessing>(S::CalenderDayProcessing);
    AddState<CareerStateCalenderGotoMatch>(S::CalenderGotoMatch);
    AddState<CareerStateCalenderGotoTraining>(S::CalenderGotoTraining);
    AddState<CareerStateCalenderTermStart>(S::CalenderTermStart);
    AddState<CareerStateCalenderDayNext>(S::CalenderNextDay);
}

void CareerDirector::DefineGraph(Engine::Graph& graph) {
    // One director serves both career scenes: the menu scene starts at MenuLoad, the calendar scene at PlayerLoad
    // (its root sends the calendar's own start event). Next leads from PlayerLoad to CalenderStart and from there to
    // CalenderTermStart, which handles both an ordinary day and the return from a training match.
    ModeGraph<State, PlayDirectorCareer> modes(graph);
    modes.Entry(RootBase::kStartEvent, S::MenuLoad).Entry(kCalenderStartEvent, S::PlayerLoad);
    modes.OpenStates(kMenuStates);
    modes.State(S::PlayerLoad, {{S::Next, S::CalenderStart}});
    modes.State(S::CalenderStart, {{S::Next, S::CalenderTermStart}});
    modes.OpenStates(kCalenderStates);
}

void CareerPlayerRoot::Run() {
    RunFrom(CareerDirector::kCalenderStartEvent);
}

Ref<CareerDirector> CareerDirector::Current() {
    const Ref<GameScene> scene = GameScene::I();
    return scene && scene->SceneDirector() ? scene->SceneDirector().As<CareerDirector>() : nullptr;
}

CareerStateBase::CareerStateBase() : m_Director(CareerDirector::Current()) {}

void CareerStateBase::RequestNextState(State state) {
    if (!m_Director) m_Director = CareerDirector::Current();
    if (m_Director) m_Director->RequestNext(state);
}

void CareerStateBase::Finish(State state) {
    RequestNextState(state);
    StateBase::Finish();
}

}  // namespace Korvex
