#pragma once

#include <deque>

#include "src/core/base/Singleton.h"
#include "src/match/presentation/effects/SkillEffectManager.h"

namespace Korvex {

class BatterControllerSkelton;
class PitcherControllerSkelton;

/// The batter's skills before a pitch, and his skill and soul effects: which keys now play on him and of which kind, so
/// that they can be stopped by kind when the play moves on.
class BatterSkillHelper final : public Singleton<BatterSkillHelper> {
public:
    using EffectType = SkillEffectManager::EffectType;

    /// Whether the batter's situational skills fire now; when they do, his card's skill bonuses are added for this
    /// pitch. The style skills set the bat's and the ball's batting style instead.
    void Run(PitcherControllerSkelton& pitcher, BatterControllerSkelton& batter, bool playSe);

    // The conditions of the situational skills.
    static bool RunChance(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunLeftHandedPitcher(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunRightHandedPitcher(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunBasesLoaded(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    /// The batter's side trails.
    static bool RunAdversity(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunLeadOff(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunCloseBattle(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunTenaciousBatting(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunFirstPitch(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunChanceMaker(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunMultiHit(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunAverageHitter(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunPowerHitter(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    static bool RunOpositeHitter(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton& batter);
    // Conditions of skills that hold in every situation; no category asks them.
    static bool RunTakumiBatter(const PitcherControllerSkelton&, const BatterControllerSkelton&) { return true; }
    static bool RunSlugger(const PitcherControllerSkelton&, const BatterControllerSkelton&) { return true; }
    static bool RunDignity(const PitcherControllerSkelton&, const BatterControllerSkelton&) { return true; }

    /// Starts the soul-advantage effect on the batter; its key, or -1 when none was made or it already plays.
    int PlaySoulEffect(BatterControllerSkelton& batter);
    /// The batter's general effect start; the key is remembered with its kind.
    int PlayEffect(EffectType effectType, Ref<SceneObject> parent, Ref<SceneObject> syncTarget, bool playSe);
    void StopSoulEffect(int effectKey);
    /// Stops the batter's `Up` and `Down` effects.
    static void StopSkillEffects();
    /// Stops the remembered effects of one kind, or every one for `All`.
    void StopEffects(EffectType effectType);

    const std::deque<int>& activeSkillIds() const { return m_activeSkillIds; }
    int activeSkillCount() const { return static_cast<int>(m_activeSkillIds.size()); }

private:
    OrderedMap<int, EffectType> m_playingEffectInfoMap;
    std::deque<int> m_activeSkillIds;
    std::deque<int> m_removeEffectKeys;
};

}  // namespace Korvex
