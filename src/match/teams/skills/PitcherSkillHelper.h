#pragma once

#include <deque>
#include <vector>

#include "src/core/base/Singleton.h"

namespace Korvex {

class BatterControllerSkelton;
class PitcherControllerSkelton;

/// The pitcher's skills before a pitch, and his soul effects: the keys now playing on him, so that they can all be
/// stopped when the play moves on.
class PitcherSkillHelper final : public Singleton<PitcherSkillHelper> {
public:
    /// Whether the pitcher's situational skills fire now; when they do, his card's skill bonuses are added for this
    /// pitch.
    void Run(PitcherControllerSkelton& pitcher, BatterControllerSkelton& batter, bool playSe);

    // The conditions of the situational skills.
    static bool RunPinch(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunLefties(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunRighties(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunStrikeouts(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunCloseBattle(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunSlowStarter(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    /// The condition of a skill that holds in every situation; no category asks it.
    static bool RunStyle(const PitcherControllerSkelton&, const BatterControllerSkelton&) { return true; }

    /// Starts the soul-advantage effect on the pitcher; its key, or -1 when none was made or it already plays.
    int PlaySoulEffect(PitcherControllerSkelton& pitcher);
    void StopSoulEffect(int effectKey);
    /// Stops every effect that plays on the pitcher.
    void StopEffects();

    const std::deque<int>& activeSkillIds() const { return m_activeSkillIds; }
    int activeSkillCount() const { return static_cast<int>(m_activeSkillIds.size()); }

private:
    std::vector<int> m_playingEffectKeys;
    std::deque<int> m_activeSkillIds;
};

}  // namespace Korvex
