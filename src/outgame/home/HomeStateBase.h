#pragma once

#include <string>

#include "src/game/director/StateBase.h"
#include "src/outgame/home/HomeDirector.h"

namespace Korvex {

/// The base of every home flow state, of this folder and of the league, help desk, event, login-bonus and friend-match
/// features. A state is built once by the director and reused on every visit, so its fields keep their values.
class HomeStateBase : public StateBase {
public:
    explicit HomeStateBase(Ref<HomeDirector> director) : m_director(std::move(director)) {}

    Ref<HomeDirector> Director() const { return m_director; }
    /// Asks the director for the next state; the graph makes the change.
    void RequestNextState(HomeDirector::State state);

    /// "InitMgrTalk" and "InitOwnerTalk" reset the talk of the home characters; derived states call this first and
    /// then answer their own texts.
    void OnTutorialCallFunc(const std::string& param) override;

protected:
    Ref<HomeDirector> m_director;
};

}  // namespace Korvex
