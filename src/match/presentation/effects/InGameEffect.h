#pragma once

#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/game/registry/SceneObjectPooling.h"

namespace Korvex {

/// The match scene's catalogue of effects: call banners, titles, timing grades, the pitch trail, the bat's contact
/// bursts and the markers over characters. Callers ask for an effect by type under a parent and get a new copy, or a
/// pooled one that they give back; one-shots come from the named pools of the pool manager.
///
/// Templates come from the scene's list and load at the match's set-up; a type without a template gives nothing.
class InGameEffect final : public SingletonComponent<InGameEffect> {
public:
    NESTED_ENUM(EffectType, int, OwnerLevelUp = 0, PitchingTimingBad = 1, CatchError = 2, ResultWin = 3,
                ResultLose = 4, ResultDraw = 5, Homerun = 6, Entitle2B = 7, PitchingTrailNormal = 8, Tiring = 9,
                PitchingTrail = 10, ResultSafe = 11, ResultOut = 12, ResultDoublePlay = 13, ResultTriplePlay = 14,
                ResultChange = 15, ResultGameSet = 16, ResultStrike = 17, ResultBall = 18, ResultFair = 19,
                ResultFinePlay = 20, ResultFoul = 21, ResultInFieldFly = 22, ResultFourBall = 23,
                PitchingPerfect = 24, BallDead = 25, ResultCamera = 26, StartVS = 27, EffectHitHit = 28,
                EffectHitOver = 29, EffectHitHomerun = 30, EffectHitBunt = 31, EffectHitFoul = 32,
                StartTieBreak = 33, StartTotalSoulHome = 34, StartTotalSoulAway = 35, ResultTime = 36,
                PitchingGreat = 37, StartSoulBarHome = 38, StartSoulBarAway = 39, StartThunder = 40,
                StartExtra = 41)
    /// One-shots of the pool manager's named pools.
    NESTED_ENUM(OldEffectType, int, Unknown = 0, PitchingTimingPerfect = 1, PitchingNormalPerfectMitt = 2)

    using EffectTemplate = EffectObjectTemplate<EffectType>;
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;
    using Pooling = SceneObjectPooling<EffectType, EffectTemplate>;

    /// Loads every template and readies one copy of each contact burst. The match scene's set-up runs it once.
    void LoadEffect();
    void LoadLevelUpEffect();
    Mapping& EffectMapping() { return *m_effectMapping; }

    /// A new copy under the parent, which belongs to the caller; none when the type has no template.
    Ref<SceneObject> InstantiateEffect(EffectType type, Ref<SceneObject> parent);
    Ref<SceneObject> InstantiateEffectOldType(EffectType type, Ref<SceneObject> parent);
    /// A copy from the type's pool, to be given back with `ReleaseEffect`.
    Ref<SceneObject> GetEffect(EffectType type, Ref<SceneObject> parent);
    Ref<SceneObject> GetEffectOldType(EffectType type, Ref<SceneObject> parent);
    void ReleaseEffect(EffectType type, Ref<SceneObject> object);
    /// Puts a copy at its parent's origin, draws it over the field and plays its particles.
    void SetupOldType(Ref<SceneObject> object);

    /// Spawns the one-shot and makes it follow `root`; none for `Unknown` or an exhausted pool. The rotation is in
    /// Euler degrees.
    Ref<SceneObject> PlayAndAttach(OldEffectType type, Ref<SceneObject> root);
    Ref<SceneObject> PlayAndAttach(OldEffectType type, Ref<SceneObject> root, const Vector3& offsetPos,
                                   const Vector3& offsetRot, const Vector3& offsetScale);
    Ref<SceneObject> SpawnEffect(OldEffectType type);
    /// Takes back every one-shot of the pools the match plays from, foot dust included.
    void ClearAllEffect();

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<Mapping> m_effectMapping;
    std::unique_ptr<Pooling> m_effectPooling;

    REFLECT(InGameEffect, Component, m_effectTemplates)
};

}  // namespace Korvex
