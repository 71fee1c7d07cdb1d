#pragma once

#include <string>
#include <vector>

#include "src/match/flow/states/NormalGameStateBase.h"
#include "src/modes/tutorial/TutorialGameDirector.h"

namespace Korvex {

/// Base of every state of the tutorial match. It turns the step script's CallFunc parameters into calls: "State,n"
/// and its further elements reach `OnChangeState`, "Tips,id,text,x,y[,width[,height]]" reaches `OnTips`.
class TutorialGameStateBase : public NormalModeCommonState {
public:
    static constexpr int kDefaultTipsWidth = 640;
    static constexpr int kDefaultTipsHeight = 400;

    TutorialGameStateBase(TutorialGameDirector::State id, Ref<TutorialGameDirector> director)
        : m_Director(std::move(director)), m_TutorialGameStateId(id) {}

    TutorialGameDirector::State StateId() const { return m_TutorialGameStateId; }

    void RequestNextState(TutorialGameDirector::State state);
    /// Records `state` as the successor, switches the depth of field off and finishes.
    virtual void Finish(TutorialGameDirector::State state);
    /// Finishes with the successor recorded last.
    void Finish() override;
    void OnFinish() override { RequestNextState(m_RequestNext); }
    /// Stops the match camera's animation.
    void OnExit() override;
    void OnTutorialCallFunc(const std::string& param) override;

    virtual void OpenDialog(const std::string& /*title*/, const std::string& /*message*/, Action /*onClose*/) {}
    virtual void OnChangeState(int /*state*/, const std::vector<std::string>& /*data*/) {}
    virtual void OnTips(int /*id*/, const std::string& /*text*/, float /*x*/, float /*y*/, int /*width*/,
                        int /*height*/) {}

protected:
    Ref<TutorialGameDirector> m_Director;
    TutorialGameDirector::State m_TutorialGameStateId;
    TutorialGameDirector::State m_RequestNext = TutorialGameDirector::State::Next;
};

/// Silences the crowd, starts the stadium's sound and adds the tutorial panels to the match screens.
class TutorialGameStateLoad final : public TutorialGameStateBase {
public:
    using TutorialGameStateBase::TutorialGameStateBase;
    void OnEnter() override;
};

/// Sets the match up for the lessons: no stamina and no strike-zone attributes, the batter in the box, hidden with
/// the catcher, and no plate umpire.
class TutorialGameStateStart final : public TutorialGameStateBase {
public:
    using TutorialGameStateBase::TutorialGameStateBase;
    void OnEnter() override;
};

/// Enters the first step that is still open; with none the match is over and the game entrance follows.
class TutorialGameStateSwitch final : public TutorialGameStateBase {
public:
    using TutorialGameStateBase::TutorialGameStateBase;
    void OnEnter() override;

    /// An open tutorial with that flow name is in the user's list.
    static bool HasTutorial(const std::string& name, int step = 0);
    /// The step that `Switch` picks, or `Next` when none is open.
    static TutorialGameDirector::State PickStep();
};

}  // namespace Korvex
