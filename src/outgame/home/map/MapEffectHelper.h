#pragma once

#include "engine/assets/AssetTypes.h"
#include "src/Prelude.h"

namespace Korvex {

struct TitleRewardModel;

/// Plays one full-screen effect of the map at a time, a title won or a league event's step, and says when it ends.
/// The effect shows 0.2 s after it has loaded and lasts as long as its animator's first state.
class MapEffectHelper final : public Component {
public:
    void Setup(Ref<SceneObject> effectRoot) { m_effectRoot = effectRoot; }
    void PlayTitleClearEffect(const TitleRewardModel& data, Action onComplete);
    void PlayPreCompEffect(int id, Action onComplete);

    /// "ef-7{area:D2}1{count}" of a title, "ef-7001{step}" of an event step.
    static std::string TitleEffectName(int targetAreaId, int dominationWinCount);
    static std::string PreCompEffectName(int id);

private:
    void Play(const std::string& name, Action onComplete);
    void OnLoaded(const Engine::AssetPtr& asset);
    Routine PlayRoutine();

    Ref<SceneObject> m_effectRoot;
    Ref<SceneObject> m_effectObj;
    Action m_onComplete;
    RoutineHandle m_playing;

    REFLECT(MapEffectHelper, Component, m_effectRoot)
};

}  // namespace Korvex
