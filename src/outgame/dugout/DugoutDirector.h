#pragma once

#include <functional>
#include <memory>
#include <set>
#include <stack>
#include <vector>

#include "src/core/scene/DugoutSceneParam.h"
#include "src/game/director/TypedDirector.h"

namespace Engine {
class Graph;
}

namespace Korvex {

class DugoutCommonState;

/// Where the dugout's state classes sign up, each under its number, from a static initialiser of its own source
/// (`REGISTER_DUGOUT_STATE`), so that every feature's folder brings its own states. The director builds one object of
/// each signed-up class; a state whose class is missing is simply not registered.
class DugoutStateFactory {
public:
    using Make = std::function<std::shared_ptr<DugoutCommonState>()>;

    static bool Add(DugoutDirectorState state, Make make);
    /// Null when no class has signed up for the state.
    static const Make* Find(DugoutDirectorState state);
};

#define REGISTER_DUGOUT_STATE(Class, Number)                                    \
    static const bool s_DugoutState##Class = ::Korvex::DugoutStateFactory::Add( \
        ::Korvex::DugoutDirectorState::Number, [] { return std::make_shared<Class>(); });

/// Runs the dugout scene: one state object for each of its 39 states, built once and kept for the scene's life, a
/// history of the screen states visited for the Back buttons, and the state last asked for, which the passage states
/// (each feature's Enter and End) hand on.
///
/// The graph beside the director routes every request: a request that the current state has no pair for changes
/// nothing. A feature is entered from outside through its Enter state and left through its End state; popups and
/// steps are entered and left directly.
class DugoutDirector final : public TypedDirector<DugoutDirectorState> {
public:
    using State = DugoutDirectorState;

    /// The registered states, in the order of registration.
    static constexpr State kStates[] = {State::Ready,
                                        State::TopEnter,
                                        State::Top,
                                        State::TopEnd,
                                        State::OrderEnter,
                                        State::Order,
                                        State::OrderEnd,
                                        State::OrderReset,
                                        State::OrderConfirm,
                                        State::OrderExecute,
                                        State::OrderModifiedSave,
                                        State::DetailEnter,
                                        State::Detail,
                                        State::DetailEnd,
                                        State::PowerUpEnter,
                                        State::PowerUp,
                                        State::PowerUpEnd,
                                        State::PowerUpSelectEnter,
                                        State::PowerUpSelect,
                                        State::PowerUpSelectEnd,
                                        State::PowerUpExecute,
                                        State::SellEnter,
                                        State::Sell,
                                        State::SellCheck,
                                        State::SellExecute,
                                        State::SellEnd,
                                        State::DirectoryEnter,
                                        State::Directory,
                                        State::DirectoryEnd,
                                        State::DirectoryRequest,
                                        State::DirectorySort,
                                        State::Change,
                                        State::Lineup,
                                        State::Sort,
                                        State::AutoOrder,
                                        State::AutoOrderExecute,
                                        State::Combo,
                                        State::ComboDetail,
                                        State::Return};

    /// Builds one state of each signed-up class, in the order of `kStates`.
    void Initialize() override;
    /// The routes between the states.
    void DefineGraph(Engine::Graph& graph) override;

    /// The first state object of the current flow state; null when it is not a dugout state.
    Ref<DugoutCommonState> Current() const;
    /// The state object of a number, if it is registered and of class `T`.
    template <class T>
    std::shared_ptr<T> FindState(State state) const;

    /// Records `state` as `RequestedState`, then asks for it.
    void RequestNext(State state) override;
    void RequestNext(int state) override { RequestNext(static_cast<State>(state)); }

    /// Pushes the current state, unless a step back is being carried out.
    void AddStateHistory();
    /// The newest entry, taken off; `Return` when there is none.
    State PopStateHistory();
    int GetHistoryCount() const { return static_cast<int>(m_StateHistory.size()); }
    void ClaerStateHistory() { m_StateHistory.clear(); }
    /// The history, oldest first.
    const std::vector<State>& StateHistory() const { return m_StateHistory; }

    State RequestedState() const { return m_RequestedState; }
    void SetRequestedState(State state) { m_RequestedState = state; }
    /// The request being carried out is a step back: the state left is not pushed.
    bool StateBack() const { return m_StateBack; }
    void SetStateBack(bool back) { m_StateBack = back; }
    /// The request being carried out is the first of two steps back.
    bool StateBack2() const { return m_StateBack2; }
    void SetStateBack2(bool back) { m_StateBack2 = back; }

private:
    std::vector<State> m_StateHistory;
    State m_RequestedState = State::Ready;
    bool m_StateBack = false;
    bool m_StateBack2 = false;
    OrderedMap<int, std::shared_ptr<DugoutCommonState>> m_StateObjects;

    REFLECT(DugoutDirector, DirectorBase)
};

template <class T>
std::shared_ptr<T> DugoutDirector::FindState(State state) const {
    const std::shared_ptr<DugoutCommonState>* found = m_StateObjects.Find(static_cast<int>(state));
    return found ? std::dynamic_pointer_cast<T>(*found) : nullptr;
}

}  // namespace Korvex
