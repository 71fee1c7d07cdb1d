#pragma once

#include <optional>
#include <string>

#include "src/game/director/StateBase.h"
#include "src/outgame/dugout/DugoutDirector.h"

namespace Korvex {

/// The base of every dugout state. On entry it opens or closes the screen registry's input gate by `IsEnableUI`; on
/// leaving it records the state in the director's history when `IsEnableHistory`; `Finish(next)` resolves Back and
/// Back2 from the history and asks the director for the state. A state is built once and reused on every visit, so a
/// tutorial limit set on it stays until the tutorial sets another.
class DugoutCommonState : public StateBase {
public:
    using State = DugoutDirector::State;

    void OnBegin() override;
    void OnEnter() override;
    void OnEnd() override;

    /// "FooterFromHome" and "FooterBackHome" limit the shared footer's buttons; "LimitState:NAME" lets `Finish` accept
    /// only that state, and disables the order screen's buttons that lead elsewhere.
    void OnTutorialCallFunc(const std::string& param) override;

    /// The registry's input gate while the state is current.
    virtual bool IsEnableUI() const { return false; }
    /// Leaving the state forward pushes it onto the history.
    virtual bool IsEnableHistory() const { return false; }

    using StateBase::Finish;
    /// Asks for `next`; Back and Back2 take the newest history entries, and with an empty history leave the scene.
    /// Under a tutorial limit any other value is ignored.
    virtual void Finish(State next);

    std::optional<State> LimitState() const { return m_LimitState; }
    void SetLimitState(std::optional<State> state) { m_LimitState = state; }
    Ref<DugoutDirector> Director() const { return m_Director; }

protected:
    /// The scene's director, found again on each entry.
    Ref<DugoutDirector> m_Director;
    std::optional<State> m_LimitState;

private:
    void ApplyLimit(State limit);
};

}  // namespace Korvex
