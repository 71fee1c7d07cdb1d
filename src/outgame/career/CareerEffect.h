#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/game/registry/SceneObjectMapping.h"

namespace Engine {
class Animator;
class Panel;
class Widget;
}  // namespace Engine

namespace Korvex {

/// The effects of the career scenes by type: their templates, one shown instance of each type placed under a screen's
/// root and kept drawn at a panel's or widget's depth plus an offset, and pools of further instances whose animations
/// run in step. The component is on the career scenes' root; outside them `I()` is empty and callers go on without
/// the effect. A type without a template gives no instance anywhere.
class CareerEffect final : public SingletonComponent<CareerEffect> {
public:
    NESTED_ENUM(EffectType, int, None = -2147483648, ConditionBest = 0, ConditionGood = 1, ConditionNormal = 2,
                ConditionBad = 3, ConditionWorst = 4, MatchVS = 10, TurnOver = 11, MenuPlayerSelect = 50,
                MenuCardBack = 51, CalenderTraining = 60, CalenderClimaxMatch = 61, CalenderClimaxMatchLogo = 62,
                SlotHit = 100, SlotDouble = 101, SlotTriple = 102, SlotHomerunSolo = 103, SlotHomerunDouble = 104,
                SlotHomerunTriple = 105, SlotHomerunFull = 106, SlotStrikeMiss = 107, SlotStrikeWhiff = 108,
                SlotInfieldGrounder = 109, SlotInfieldFly = 110, SlotOutfieldFly = 111, SlotFallFly = 112,
                SlotDoublePlay = 113, SlotSqueeze = 114, SlotBuntSucess = 115, SlotSacrificeFly = 116, SlotError = 117,
                SlotFourBall = 118, pSlotHit = 150, pSlotDouble = 151, pSlotTriple = 152, pSlotHomerunSolo = 153,
                pSlotHomerunDouble = 154, pSlotHomerunTriple = 155, pSlotHomerunFull = 156, pSlotStrikeMiss = 157,
                pSlotStrikeWhiff = 158, pSlotInfieldGrounder = 159, pSlotInfieldFly = 160, pSlotOutfieldFly = 161,
                pSlotFallFly = 162, pSlotDoublePlay = 163, pSlotSqueeze = 164, pSlotBuntSucess = 165,
                pSlotSacrificeFly = 166, pSlotError = 167, pSlotFourBall = 168, SlotStopReverse = 200,
                SlotStopTie = 201, SlotStopWinning = 202, SlotStopFirst = 203, SlotStopTimely = 204, SlotStopSolo = 205,
                SlotStopDouble = 206, SlotStopTriple = 207, SlotStopHomerun = 208, SlotStop1Point = 209,
                SlotStop2Point = 210, SlotStop3Point = 211, SlotStop4Point = 212, ResultRecordRank = 300,
                ResultTotalRank = 301, ResultLevelDecide = 302, ResultCareerHigh = 303, ResultLevelUp = 304,
                ResultLevelNotUp = 305, ResultClear = 306, ResultCountUp = 307, ResultNews = 308, UserRankUp = 309)

    class EffectTemplate : public EffectObjectTemplate<EffectType> {
        REFLECT_RECORD(EffectTemplate, EffectObjectTemplate<EffectType>)
    };
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;

    /// An at-bat slot's effect and its asset in the career's effect bundle.
    struct SlotEffect {
        EffectType type;
        std::string_view assetName;
    };
    /// The bundle that holds every slot effect.
    static constexpr std::string_view kSlotBundle = "Effects/ef-CarrierHigh";
    /// The batter's results, the pitcher's, then the stop marks. The squeeze has no effect of its own.
    static const std::array<SlotEffect, 49> s_SlotEffect;

    /// Screens show, hide and fetch the shown instances through it. Null only before creation.
    Mapping* EffectMapping() const { return m_EffectMapping.get(); }
    /// The scene data's templates; the registry finds what is added to them later.
    std::vector<EffectTemplate>& EffectTemplates() { return m_EffectTemplates; }

    void Setup() {}
    /// Adds the templates of the at-bat slot's effects; the calendar scene calls it once as it sets up.
    void SetupForPlayer();

    /// Shows the type's instance under `root` and keeps it drawn at the widget's depth, or the panel's when there is
    /// no widget, plus `offset`. The same instance comes back each time, moved under the new root.
    Ref<SceneObject> CreateEffect(Ref<Engine::Panel> targetPanel, Ref<SceneObject> root, EffectType type, int offset,
                                  Ref<Engine::Widget> targetWidget);
    /// Re-applies the depth of the effect's depth keeper, found on it (or above it, with `isParent`) or added to it.
    static void RefreshSyncWidgetDepthHelper(Ref<SceneObject> object, bool isParent);

    /// A pooled instance under `parent`, or a new one on `layer` when the pool is empty; it starts in the phase of the
    /// other live instances of its type.
    Ref<SceneObject> GetCacheEffect(EffectType type, Ref<SceneObject> parent, int layer);
    /// Puts an instance back into its type's pool, switched off.
    void SetCacheEffect(EffectType type, Ref<SceneObject> object);
    /// Plays the effect's state machines at the state and time of the first live group of its type, or makes them
    /// that group.
    void SyncEffect(EffectType type, Ref<SceneObject> effect);

    /// Destroys every instance, shown or pooled, and forgets the templates.
    void Shutdown();

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    std::vector<EffectTemplate> m_EffectTemplates;
    std::unique_ptr<Mapping> m_EffectMapping;
    OrderedMap<int, std::vector<Ref<SceneObject>>> m_CachingMap;
    Ref<SceneObject> m_CachingRoot;
    OrderedMap<int, std::vector<Ref<Engine::Animator>>> m_SyncEffectMapping;

    REFLECT(CareerEffect, Component, m_EffectTemplates)
};

}  // namespace Korvex
