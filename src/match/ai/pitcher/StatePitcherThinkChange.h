#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"

namespace Korvex {
class PlayerInfo;
}

namespace Korvex::AI {

/// Before each new batter: whether the fielding side's pitcher should make way for a reliever, and if so, the
/// request for the change. Without a change it hands over to the pitch at once.
class StatePitcherThinkChange final : public StateCharacter<PitcherControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Idle, Pitching)
    NESTED_ENUM(ReliefType, int, Close, Setup, Lead1, Lead2, LongRelief, None)
    static constexpr int ReliefTypeNum = 6;
    using Players = std::vector<std::shared_ptr<PlayerInfo>>;

    void OnEnter() override { ThinkChangePitcher(); }
    void Initialize() override;

    void ThinkChangePitcher();
    void CreateReliverMap();
    /// Whether to change; `relief` names the incoming pitcher when a rule names one.
    bool CheckChangePitcher(std::shared_ptr<PlayerInfo>& relief);
    /// Whether the change was requested; `relief` is filled when it was empty.
    bool ExecChangePitcher(std::shared_ptr<PlayerInfo>& relief);
    static bool CheckToPickedOff() { return false; }
    bool CheckToPitching() const { return m_Step == Step::Pitching; }

    /// The decision itself, on the facts it reads, for tests and for `CheckChangePitcher`.
    struct Situation {
        bool isStarter = false;
        bool isReliever = false;
        int runsAllowed = 0;
        int innings = 0;        // complete innings pitched
        bool finished = false;  // he made the last out of the previous half-inning, and none is out yet
        float remaining = 100;  // percent of stamina left
        int currentStamina = 1;
        int inning = 0;  // 0-based
        int inningMax = 9;
        bool save = false;
        bool hold = false;
        bool earlyInning = false;
    };
    /// Yes or no, and the relief type a rule names (`None` when it names none).
    static bool Decide(const Situation& s, const std::array<bool, ReliefTypeNum>& present, ReliefType& named);

    Step CurrentStep() const { return m_Step; }
    const Players& Relievers(ReliefType type) const { return m_RelieverMap[static_cast<size_t>(type)]; }

private:
    bool Has(ReliefType type) const { return !Relievers(type).empty(); }

    Step m_Step = Step::Idle;
    std::array<Players, ReliefTypeNum> m_RelieverMap;
};

}  // namespace Korvex::AI
