#pragma once

#include <deque>
#include <vector>

#include "src/core/base/Singleton.h"

namespace Korvex {

class PitcherControllerSkelton;

/// The pitcher's soul effects: the keys now playing on him, so that they can all be stopped when the play moves on.
class PitcherSkillHelper final : public Singleton<PitcherSkillHelper> {
public:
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
