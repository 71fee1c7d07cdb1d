#pragma once

#include <functional>
#include <memory>
#include <set>

#include "src/core/scene/HomeSceneParam.h"
#include "src/game/director/TypedDirector.h"

namespace Engine {
class Graph;
}

namespace Korvex {

class HomeDirector;
class HomeStateBase;

/// Where the state classes of every folder sign up, each under its number, from a static initialiser of its own
/// source (`REGISTER_HOME_STATE`). The director builds the states of the signed-up classes, so that a state of a
/// feature still to come is simply absent.
class HomeStateFactory {
public:
    using Make = std::function<std::shared_ptr<HomeStateBase>(Ref<HomeDirector>)>;

    static bool Add(HomeDirectorState state, Make make);
    /// Null when no class has signed up for the state.
    static const Make* Find(HomeDirectorState state);
};

#define REGISTER_HOME_STATE(Class, Number)                                  \
    static const bool s_HomeState##Class = ::Korvex::HomeStateFactory::Add( \
        ::Korvex::HomeDirectorState::Number,                                \
        [](::Engine::Ref<::Korvex::HomeDirector> director) { return std::make_shared<Class>(director); });

/// Runs the home scene: the table of its flow states, and the state that the boot state leads to.
///
/// Every state may follow every other; the graph answers "CommonNext" and "Boot" with `Boot`. A request for a state
/// whose class is not built is refused with one warning, and the boot state then goes on to `Main`.
class HomeDirector final : public TypedDirector<HomeDirectorState> {
public:
    using State = HomeDirectorState;

    /// The states in the order in which the director builds them.
    static constexpr State kStates[] = {State::Boot,
                                        State::LoginBonus,
                                        State::News,
                                        State::Main,
                                        State::League,
                                        State::LeagueInfo,
                                        State::LeagueRanking,
                                        State::LeaguePanorama,
                                        State::LeagueOwner,
                                        State::WeeklyRankingInfo,
                                        State::Friend,
                                        State::FriendCreate,
                                        State::FriendParticipation,
                                        State::Shop,
                                        State::Help,
                                        State::User,
                                        State::HelpInfo,
                                        State::HelpReward,
                                        State::HelpHistory,
                                        State::HelpWeeklyRankingInfo,
                                        State::Map,
                                        State::ChangeRegion,
                                        State::ConfirmTrophy,
                                        State::Country,
                                        State::HelpTitle,
                                        State::EventList,
                                        State::EventDetailList,
                                        State::EventConfirm};

    /// The graph event that sends the flow back through `Boot` to `BootState`.
    static constexpr const char* kBootEvent = "Boot";

    /// Builds one state of each signed-up class and registers it under its number.
    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    void RequestNext(int state) override;
    void RequestNext(State state) override { RequestNext(static_cast<int>(state)); }

    /// Whether a state is registered under the number.
    bool HasState(State state) const { return m_Registered.contains(static_cast<int>(state)); }
    /// The state of the number, if it is registered and of class `T`.
    template <class T>
    std::shared_ptr<T> FindState(State state) const;

    State BootState() const { return m_bootState; }
    void SetBootState(State state) { m_bootState = state; }
    const std::shared_ptr<HomeSceneParam>& BootParam() const { return m_BootParam; }
    void SetBootParam(std::shared_ptr<HomeSceneParam> param) { m_BootParam = std::move(param); }

    /// Sets `BootState` and sends the graph back to `Boot`, which then leads to it.
    void ForceFsmState(State state);
    /// Exits and enters the current state again, in this call, and drops a pending request.
    void RestartFsmState();

private:
    void WarnMissing(int state);

    State m_bootState = State::LoginBonus;
    std::shared_ptr<HomeSceneParam> m_BootParam;
    Ref<Engine::Graph> m_fsm;
    std::set<int> m_Registered;
    std::set<int> m_Warned;
    OrderedMap<int, std::shared_ptr<HomeStateBase>> m_StateObjects;

    REFLECT(HomeDirector, DirectorBase)
};

template <class T>
std::shared_ptr<T> HomeDirector::FindState(State state) const {
    const std::shared_ptr<HomeStateBase>* found = m_StateObjects.Find(static_cast<int>(state));
    return found ? std::dynamic_pointer_cast<T>(*found) : nullptr;
}

}  // namespace Korvex
