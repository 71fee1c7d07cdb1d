/*
 * Turns a quest mission into the goal, progress and score figures of the batting HUD and animates
 * their changes. SetupMission picks the units and the goal and puts both counters at zero; it
 * needs the units first, because the setters join them to the numbers. Later updates go through
 * the UpdateX methods, which raise m_IsPlaying, animate, and end on the exact value. Outside the
 * career the goal is drawn as number plus unit, while in the career the unit stands alone.
 */
#include "src/match/hud/quest/UIQuestBattingNormaAndScore.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/core/time/TimeManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"

namespace Korvex {

REGISTER(UIQuestBattingNormaAndScore)

namespace {

/// The letter that the norma's font draws as the unit of a mode's goal, and whether the mode has a goal at all.
std::optional<std::string> NormaUnitOf(std::optional<QuestModeType> mode) {
    if (!mode) return std::nullopt;
    // Struck and Sniper share one letter, as do the four modes from Meet to Bunt. A value outside
    // the cases drops to the nullopt below, the same answer as for no mode.
    switch (*mode) {
        case QuestModeType::Pinball: return "n";
        case QuestModeType::Powerful: return "m";
        case QuestModeType::Struck:
        case QuestModeType::Sniper: return "s";
        case QuestModeType::Meet:
        case QuestModeType::PerfectPitch:
        case QuestModeType::WeakPoint:
        case QuestModeType::Bunt: return "t";
    }
    return std::nullopt;
}

}  // namespace

bool UIQuestBattingNormaAndScore::IsExistNorma() const {
    return FileManager::GetMainMode() != MainGameMode::Career;
}

void UIQuestBattingNormaAndScore::Show() {
    KuiPanel::Show();
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    if (quest && quest->CurrentMissionInfo()) SetupMission(*quest->CurrentMissionInfo());
}

void UIQuestBattingNormaAndScore::Hide() {
    m_IsPlaying = false;
    KuiPanel::Hide();
}

void UIQuestBattingNormaAndScore::SetupMission(const QuestMissionInfo& mission) {
    m_ScoreUnit = "pt";
    const std::optional<std::string> unit = NormaUnitOf(mission.ModeType());
    // A mission without a unit gets an empty unit and a goal of 0, whatever its Achievement()
    // says. The unit must be stored before SetNorma, which reads it.
    m_NormaUnit = unit.value_or("");
    SetNorma(unit ? mission.Achievement() : 0);
    SetScore(0);
    SetNormaPoint(0);
    if (m_LabelNormaOverview) m_LabelNormaOverview->SetText(mission.ShortName());
    if (m_NormaView) m_NormaView->SetActive(IsExistNorma());
    if (m_NormaOverview) m_NormaOverview->SetActive(IsExistNorma());
    if (m_ScoreView) m_ScoreView->SetActive(false);
}

void UIQuestBattingNormaAndScore::SetNorma(int norma) {
    if (!m_SpriteFontNorma) return;
    m_SpriteFontNorma->text = IsExistNorma() ? Format("{0}{1}", norma, m_NormaUnit) : m_NormaUnit;
}

void UIQuestBattingNormaAndScore::SetScore(int score) {
    if (m_LabelScore) m_LabelScore->SetText(Format("{0}{1}", score, m_ScoreUnit));
}

void UIQuestBattingNormaAndScore::SetNormaPoint(int normaPoint) {
    const std::string digits = std::to_string(normaPoint);
    if (m_SpriteFontNormaCurrent) m_SpriteFontNormaCurrent->text = digits;
    if (!m_SpriteSlash || !m_SpriteFontNormaCurrent) return;
    const float letterWidth = m_SpriteFontNormaCurrent->LetterSize().x;
    Vector3 position = m_SpriteSlash->Object().LocalPosition();
    // The slash is moved along with the digit count so that it stays behind the number. With
    // letters 20 wide, 12 gives 4 + 1.5 * 20 = 34, or -10 + 30 = 20 in the career; y and z keep
    // their values.
    position.x = (IsExistNorma() ? 4.0f : -10.0f) + (static_cast<float>(digits.size()) - 0.5f) * letterWidth;
    m_SpriteSlash->Object().SetLocalPosition(position);
}

void UIQuestBattingNormaAndScore::UpdateNormaPoint(int point) {
    m_IsPlaying = true;
    SetNormaPoint(point);
    if (!m_SpriteFontNormaCurrent) {
        // With no font there is no tween whose end could clear the flag, so it is cleared here.
        m_IsPlaying = false;
        return;
    }
    const Ref<SceneObject> font(&m_SpriteFontNormaCurrent->Object());
    // Starts at five times the size, shrinks to 1 in 0.2 s, swells to 1.1 and returns to 1 in 0.06
    // s each, so the flag falls after 0.32 s.
    font->SetLocalScale(SCORE_SCALE_PHASE01);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(font, SCORE_SCALE_PHASE02, 0.2f))
        .Append(Engine::Tweens::Scale(font, SCORE_SCALE_PHASE03, 0.06f))
        .Append(Engine::Tweens::Scale(font, SCORE_SCALE_PHASE02, 0.06f))
        .OnComplete(Bind(this, [this] { m_IsPlaying = false; }));
}

void UIQuestBattingNormaAndScore::UpdateNormaPoint(int from, int to, float animationTime) {
    m_IsPlaying = true;
    // A count still running is stopped first, or two routines would write the same figure in turn.
    // The score has its own handle, so it can count beside the progress.
    m_countingNorma.Stop();
    m_countingNorma = StartRoutine(CountUp(from, to, animationTime, true));
}

void UIQuestBattingNormaAndScore::UpdateScore(int from, int to, float animationTime) {
    m_IsPlaying = true;
    m_countingScore.Stop();
    m_countingScore = StartRoutine(CountUp(from, to, animationTime, false));
}

Routine UIQuestBattingNormaAndScore::CountUp(int from, int to, float time, bool normaPoint) {
    float timer = 0.0f;
    // A time of zero or less skips the loop, and with it the division by time, and goes straight
    // to the final value.
    while (timer < time) {
        timer += TimeManager::DeltaTime3D();
        // Rounds down, so the figure does not run ahead: from 10 to 20 over 1 s, 0.25 s gives 12.5
        // and shows 12.
        const int shown =
            static_cast<int>(std::floor(Math::Lerp(static_cast<float>(from), static_cast<float>(to), timer / time)));
        normaPoint ? SetNormaPoint(shown) : SetScore(shown);
        co_await NextFrame();
    }
    // The last frame usually overshoots the time, so the end value is written out exactly instead
    // of being left to the interpolation.
    normaPoint ? SetNormaPoint(to) : SetScore(to);
    m_IsPlaying = false;
}

}  // namespace Korvex
