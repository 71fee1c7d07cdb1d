#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

class CareerMonthAvatar;
struct ResultRankModel;

/// The career's verdict. In the record step it slides in low and shows the level before, the server's total rank
/// and the level after; in the result step it slides in higher while the player celebrates, with the career-high or
/// level-kept effect.
class UICareerMonthTotalRecord final : public KuiPanel {
public:
    static constexpr float InitPos = -1200;
    static constexpr float RecordPos = -315;
    static constexpr float ResultPos = 180;
    static constexpr const char* TotalKey = "total";
    static constexpr float kSlideSeconds = 0.2F;
    static constexpr float kResultPause = 0.2F;

    void Show() override;
    void ResetPosition();
    void PlayRecord(const CardPtr& before, const CardPtr& after, const std::vector<ResultRankModel>& rank,
                    bool isLevelUp, Action onComplete);
    void PlayResult(Ref<CareerMonthAvatar> avatar, bool isLevelUp, Action onComplete);
    /// Completes the running step at once, its effects, sounds and end action included.
    void Skip();
    bool IsPlaying() const { return m_IsPlaying; }

    static int FindRank(const std::string& key, const std::vector<ResultRankModel>& rank);
    /// The win motion, whatever the level did.
    static void PlayAvatarAnimation(const Ref<CareerMonthAvatar>& avatar, bool isLevelUp);

protected:
    void Initialize() override {}

private:
    void SetSlide(float x, float y);
    void OnComplete();

    Ref<Engine::Label> m_levelLabel;
    Ref<Engine::Label> m_bestLevelLabel;
    Ref<SceneObject> m_slideRoot;
    Ref<SceneObject> m_levelRoot;
    Ref<SceneObject> m_rankEffectRoot;
    Ref<SceneObject> m_levelEffectRoot;
    Ref<SceneObject> m_careerEffectRoot;
    float StartDuration = 0.3F;
    float EffectDuration = 0.5F;
    float LevelDuration = 0.5F;
    Engine::Sequence m_animationSequesnce;
    Action m_onComplete;
    bool m_IsPlaying = false;

    REFLECT(UICareerMonthTotalRecord, KuiPanel, m_levelLabel, m_bestLevelLabel, m_slideRoot, m_levelRoot,
            m_rankEffectRoot, m_levelEffectRoot, m_careerEffectRoot, StartDuration, EffectDuration, LevelDuration)
};

}  // namespace Korvex
