/*
 * Mirrors the score manager's count, bases and scores onto lamps and labels. Draw goes through
 * UpdateCount, which hands each number to its setter and ends with UpdateScoreCount. Without a
 * score manager both return early and leave the last state on display.
 */
#include "src/match/hud/UICounter.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/match/hud/UICommonInformation.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICounter)

void UICounter::Initialize() {
    ClearCount();
}

// Lights the first `count` lamps and darkens the rest, so a falling count needs no clearing: 2 on
// a row of three lights entries 0 and 1.
void UICounter::SetLamps(const std::vector<Ref<SceneObject>>& lamps, int count) {
    for (size_t i = 0; i < lamps.size(); ++i) KuiTools::SetActive(lamps[i], static_cast<int>(i) < count);
}

void UICounter::ClearCount() {
    SetLamps(m_BallObjs, 0);
    SetLamps(m_StrikeObjs, 0);
    SetLamps(m_OutObjs, 0);
}

void UICounter::SetBallCount(int ball) {
    SetLamps(m_BallObjs, ball);
}

void UICounter::SetStrikeCount(int strike) {
    SetLamps(m_StrikeObjs, strike);
}

void UICounter::SetOutCount(int outCount) {
    SetLamps(m_OutObjs, outCount);
}

void UICounter::SetDiamondCount(const DiamondCountData& state) {
    const bool bases[] = {state.first, state.second, state.third};
    // Entry 0 is first base; the shorter of the two lists ends the loop.
    for (size_t i = 0; i < m_SprDiamonds.size() && i < std::size(bases); ++i)
        KuiTools::SetActive(m_SprDiamonds[i], bases[i]);
}

void UICounter::UpdateCount() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return;
    const BallCountData& count = score->BallCount();
    SetBallCount(count.ball);
    SetStrikeCount(count.strike);
    SetOutCount(count.outCount);
    SetDiamondCount(score->DiamondCount());
    UpdateScoreCount();
}

void UICounter::UpdateScoreCount() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return;
    KuiTools::SetLabelText(m_TextState, UICommonInformation::InningText(score->CurrentInning(), score->IsCurrentTop()));
    KuiTools::SetLabelText(m_LbAwayScores, Format("{0}", score->AwayScore()));
    KuiTools::SetLabelText(m_LbHomeScores, Format("{0}", score->HomeScore()));
}

void UICounter::UpdateBattingMarker() {
    // The half is read; the marker itself belongs to the template.
    if (InGameScoreManager::IsValid()) (void)InGameScoreManager::I()->IsCurrentTop();
}

void UICounter::SetScoreSprite(const std::vector<Ref<Engine::Sprite>>& scores, int val) {
    // 120 is written as 99, and a negative score becomes 0.
    val = std::clamp(val, 0, 99);
    if (val == 0) return;
    // 42 puts 2 in entry 0 and 4 in entry 1; 7 writes entry 0 alone and leaves the tens sprite as
    // it was.
    for (size_t i = 0; i < scores.size() && val > 0; ++i, val /= 10) {
        const int digit = val % 10;
        // Digits 1 to 9 take a leading zero in the sprite name and 0 does not: "num_07", but
        // "num_0".
        const std::string name =
            std::string("ingame_scoreboard_num_") + (digit >= 1 ? "0" : "") + Format("{0}", digit) + "@sprite";
        KuiTools::SetSpriteName(scores[i], name);
    }
}

}  // namespace Korvex
