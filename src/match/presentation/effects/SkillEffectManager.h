#pragma once

#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/game/registry/SceneObjectMapping.h"

namespace Korvex {

/// Shows the effect of a skill at the pitcher, the batter or a runner, following him at ground level: one effect at
/// most for each position and kind, under a key that the caller keeps to stop it.
class SkillEffectManager final : public SingletonComponent<SkillEffectManager> {
public:
    static constexpr int EFFECT_KEY_NONE = -1;
    static constexpr int EFFECT_KEY_ALREADY_PLAYING = -2;

    NESTED_ENUM(PositionType, int, Pitcher = 0, Batter = 1, Runner1 = 2, Runner2 = 3, Runner3 = 4)
    NESTED_ENUM(EffectType, int, None = -1, Up = 0, Down = 1, All = -1)

    using EffectTemplate = EffectObjectTemplate<EffectType>;
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;

    /// The key of the new effect; `EFFECT_KEY_NONE` for no kind, `EFFECT_KEY_ALREADY_PLAYING` when the key's effect
    /// still lives, which then moves to the new parent and target.
    int Play(PositionType positionType, EffectType effectType, Ref<SceneObject> parent, Ref<SceneObject> syncTarget,
             bool playSe);
    /// Destroys the key's effect; an unknown key is ignored.
    void Stop(int key);
    static int GetEffectKey(PositionType positionType, EffectType effectType) {
        return static_cast<int>(effectType) + static_cast<int>(positionType) * 1000;
    }
    void SetStopParamForCheeringChanceTheme(PositionType, bool) {}
    Mapping& effectMapping() { return *m_effectMapping; }

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    static void Attach(Ref<SceneObject> effect, Ref<SceneObject> syncTarget);

    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<Mapping> m_effectMapping;
    OrderedMap<int, Ref<SceneObject>> m_objEffectMap;

    REFLECT(SkillEffectManager, Component, m_effectTemplates)
};

}  // namespace Korvex
