#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/hud/digest/AnimationData.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class UISlideAnimationHelper;

/// The digest's line score: runs of each half-inning, and runs, hits and errors of each side. It slides in, reveals
/// one half at a time with a pop and a sound, blinks the half in which the user steps in and marks the home side's
/// last half with an "x". What it is told is kept until the panel goes: hiding only clears the drawing.
class UISituationScoreboard final : public KuiPanel {
public:
    static constexpr int kInningCount = 9;
    static constexpr float SCALE_ANIMATION_INTERVAL = 0.1f;

    static const AnimationData<Vector3> ScaleAnimationData;

    /// One inning's numbers, by side.
    struct ScoreData {
        std::array<bool, 2> IsValid{};
        std::array<int, 2> Scores{};
        std::array<int, 2> Hits{};
        std::array<int, 2> Errors{};
    };

    void Show() override;
    void Hide() override;
    void InitializeDraw();
    void SetupTeam(Baseball::Team homeTeam, Baseball::Team awayTeam);
    /// Stores one half's numbers and writes its runs; an inning outside 0 to 8 is ignored.
    void SetScore(int inning, HomeAway side, int score, int hits, int errors);
    void DrawInningScore(int inning, HomeAway side);
    /// Reveals one half, with a pop and a sound when `doAnimation`.
    void ShowScore(int inning, HomeAway side, bool doAnimation);
    /// The totals of one side up to an inning. Errors stored with a half were made by the side in the field, so they
    /// go to the other side's label.
    void DrawTotalCount(int inning, HomeAway side);
    void BlinkInning(int inning, HomeAway side);
    void CloseInning(int inning);
    /// Reveals every recorded half in turn, then blinks the next one.
    void Play();
    void SkipAnimation();
    void ShowScoreImmediately();
    Engine::Sequence AppendDrawInningLabelSequence(Engine::Sequence sequence, int inning, HomeAway side);
    static int GetInningIndex(int inning) { return inning; }
    bool IsPlaying() const { return m_IsPlaying; }
    const ScoreData& Score(int inning) const { return m_ScoreData[static_cast<size_t>(inning)]; }

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> InningLabel(int inning, HomeAway side) const;

    Ref<UISlideAnimationHelper> m_SlideAnimationHelper;
    std::vector<Ref<Engine::Sprite>> m_SpriteTeamLogos;
    std::vector<Ref<Engine::Label>> m_LabelHomeInningScores;
    std::vector<Ref<Engine::Label>> m_LabelAwayInningScores;
    std::vector<Ref<Engine::Label>> m_LabelScores;
    std::vector<Ref<Engine::Label>> m_LabelHits;
    std::vector<Ref<Engine::Label>> m_LabelErrors;
    std::array<ScoreData, kInningCount> m_ScoreData{};
    bool m_IsPlaying = false;
    Engine::Sequence m_AnimationSequence;
    Engine::Sequence m_BlinkingSequence;

    REFLECT(UISituationScoreboard, KuiPanel, m_SlideAnimationHelper, m_SpriteTeamLogos, m_LabelHomeInningScores,
            m_LabelAwayInningScores, m_LabelScores, m_LabelHits, m_LabelErrors)
};

}  // namespace Korvex
