#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// The fielder's first decision after his reaction: on entry alone it files his role for the play as a request (catch,
/// relay, cover a base, run down a runner, or neutral), which his role layer then follows. Without a request he
/// stays here for the play.
class StateDefenseThinkFirst final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void Initialize() override { m_ToComeBacker = false; }

    /// The pitcher fields a ball hit straight back at him.
    bool CheckToComeBacker() const { return m_ToComeBacker; }
    bool SelectWhetherToReactComeBacker() const;
    /// The base the owner's role would cover, when he is fit for it; Home when none.
    bool CheckToBaseCover(BaseType& base) const;
    /// The second baseman or the shortstop goes out as relay man.
    bool CheckToRelay() const;
    /// Nobody covers the base, or the owner gets there in fewer frames than its coverer and no pass is bound for it.
    bool CheckIsOwnerFittingForCover(BaseType base) const;

private:
    void DecideAsPitcher(bool isBatted);
    void DecideAsInfielder();
    void DecideWithoutBattedBall();
    void CoverWithRequest(BaseType base);
    void NoComeBackerMotion();

    bool m_ToComeBacker = false;
};

}  // namespace Korvex::AI
