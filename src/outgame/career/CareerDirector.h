#pragma once

#include <string>

#include "src/game/director/RootBase.h"
#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"

namespace Engine {
class Graph;
}

namespace Korvex {

/// The career's states. The menu scene runs the menu states (1 to 11), the calendar scene the player and calendar
/// states (1000 on). Next and Back are requests only: the scene's graph resolves them.
NAMED_ENUM(CareerDirectorState, int, Unassigned = 0, MenuLoad = 1, MenuStart = 2, MenuResume = 5, MenuNewGame = 7,
           MenuPlayerSelect = 9, MenuPositionSelect = 10, MenuGotoPrologue = 11, PlayerLoad = 1000,
           PlayerStart = 1001, CalenderStart = 1100, CalenderDayProcessing = 1102, CalenderGotoMatch = 1103,
           CalenderGotoTraining = 1104, CalenderTermStart = 1110, CalenderNextDay = 1140, Next = 100000,
           Back = 100001)

/// Runs the career menu and the career calendar: one flow state for each numbered state, each with one state object.
/// Which states run in a scene, and where Next leads, is the scene graph's choice: the menu's starts at MenuLoad and
/// follows the numbered requests; the calendar's starts at PlayerLoad, goes on to CalenderStart and then to
/// CalenderTermStart, and follows the numbered requests from there.
class CareerDirector final : public TypedDirector<CareerDirectorState> {
public:
    using State = CareerDirectorState;

    /// The event with which the calendar scene's root starts the director at PlayerLoad; the menu's root sends the
    /// common start event, which leads to MenuLoad.
    static constexpr const char* kCalenderStartEvent = "CareerPlayerStart";

    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    /// The career director of the current scene, or none.
    static Ref<CareerDirector> Current();

    REFLECT(CareerDirector, DirectorBase)
};

/// The calendar scene's mode root: starts the career director at PlayerLoad.
class CareerPlayerRoot final : public RootBase {
public:
    void Run() override;

    REFLECT(CareerPlayerRoot, RootBase)
};

/// Base of every career state: it finishes by asking the director for the state that follows.
class CareerStateBase : public StateBase {
public:
    using State = CareerDirectorState;

    /// Takes the current scene's director.
    CareerStateBase();

    /// The director keeps the number as its pending request.
    void RequestNextState(State state);
    /// Requests `state`, then marks this state done.
    virtual void Finish(State state);
    using StateBase::Finish;

protected:
    Ref<CareerDirector> Director() const { return m_Director; }

private:
    Ref<CareerDirector> m_Director;
};

}  // namespace Korvex
