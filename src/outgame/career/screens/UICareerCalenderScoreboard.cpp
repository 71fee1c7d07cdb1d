/*
 * Shows a game's line score, either one half-inning at a time through PlayTurn or whole through
 * PlayImmediate, and then an effect for the result. CellOf turns a turn number into a label for
 * both PlayTurn and FlashTurn. A flash is an endless tween filed under m_TweenerId; FlashTurn and
 * OnEndTurn stop it by that id, and its kill handler gives the cell its normal look back. Hide
 * clears the board, so the next game starts from empty innings.
 */
#include "src/outgame/career/screens/UICareerCalenderScoreboard.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CareerRecords.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UICareerCalenderScoreboard)

namespace {

// A written cell starts at twice its size and shrinks to normal in a tenth of a second.
constexpr float kPopScale = 2;
constexpr float kPopSeconds = 0.1f;

void PlaySe(auto key) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(key);
}

std::string Decimal(int value) {
    return std::to_string(value);
}

}  // namespace

void UICareerCalenderScoreboard::Initialize() {
    // Tweens are killed by this id, so it includes the instance id: a board with the same object
    // name must not stop this one's flash.
    m_TweenerId = Format("{0}_{1}", Object().Name(), Object().InstanceId());
    m_RHEBuffer = {std::vector<int>(m_LbVisitorScores.size()), std::vector<int>(m_LbHomeScores.size())};
}

void UICareerCalenderScoreboard::Clear() {
    for (const auto* row : {&m_LbVisitorScores, &m_LbHomeScores}) {
        for (const Ref<Engine::Label>& label : *row) {
            if (!label) continue;
            label->SetText("");
            label->SetAlpha(1);
            label->SetColor(Color(COLOR_DEFAULT));
        }
    }
    for (const auto* row : {&m_LbVisitorRHE, &m_LbHomeRHE}) {
        for (const Ref<Engine::Label>& label : *row) {
            if (label) label->SetText(DefaultScoreText);
        }
    }
    for (const Ref<SceneObject>& effect : {m_EffWinRoot, m_EffLoseRoot, m_EffAllWinRoot, m_EffDrawRoot}) {
        KuiTools::SetActive(effect, false);
    }
}

void UICareerCalenderScoreboard::Hide() {
    Clear();
    KuiObject::Hide();
}

void UICareerCalenderScoreboard::ResetMatch(const CareerMatchModel* match) {
    if (!match) return;
    KuiTools::SetSpriteName(m_SprLogoVisitor, UIHelper::GetCommonSymbolLogoName(match->visitor));
    KuiTools::SetSpriteName(m_SprLogoHome, UIHelper::GetCommonSymbolLogoName(match->home));
}

// Turn 4 gives the visitors' cell at index 2, the third inning, and turn 5 the home cell below it.
// Negative turns are refused first because -1 / 2 is 0 and -1 % 2 is -1 in C++, which would pick
// the visitors' first inning.
Ref<Engine::Label> UICareerCalenderScoreboard::CellOf(int turn) const {
    if (turn < 0) return nullptr;
    const std::vector<Ref<Engine::Label>>& row = turn % 2 == 1 ? m_LbHomeScores : m_LbVisitorScores;
    const size_t inning = static_cast<size_t>(turn / 2);
    return inning < row.size() ? row[inning] : nullptr;
}

void UICareerCalenderScoreboard::PlayTurn(int turn, int score, bool isSayonara) {
    const Ref<Engine::Label> cell = CellOf(turn);
    if (!cell) return;
    // The tween runs from the current scale to normal, so the cell has to be enlarged first or
    // there would be no pop.
    cell->Object().SetLocalScale(Vector3::One * kPopScale);
    PlaySe(SoundId::InGame::Digest_BoardOpen);
    Engine::Tweens::Scale(Ref<SceneObject>(cell->Object()), Vector3::One, kPopSeconds);
    if (!isSayonara) {
        cell->SetText(Decimal(score));
    } else {
        // A walk-off turn with 2 runs reads "2X", one with 0 runs just "X".
        cell->SetText(score == 0 ? "X" : Decimal(score) + "X");
    }
}

void UICareerCalenderScoreboard::FlashTurn(int turn, int /*score*/, int /*currentScore*/, int defaultScore) {
    // The old flash is killed before the new cell is coloured. Its kill handler resets the colour
    // and alpha, so when the same cell flashes twice in a row, a later kill would wipe out the new
    // colour.
    Engine::Tweens::KillId(m_TweenerId);
    const Ref<Engine::Label> cell = CellOf(turn);
    if (!cell) return;
    cell->SetText(Decimal(defaultScore));
    cell->SetColor(Color(COLOR_MY_TURN));
    const Ref<Engine::Label> target = cell;
    // Each pass takes FLUSH_INTERVAL and the loop goes back and forth, so one full blink out and
    // in lasts 0.5 seconds.
    Engine::Tweens::To<float>([target] { return target ? target->Alpha() : 0.0f; },
                              [target](float alpha) {
                                  if (target) target->SetAlpha(alpha);
                              },
                              0.0f, FLUSH_INTERVAL)
        .SetLoops(Engine::kEndlessLoops, Engine::LoopType::Yoyo)
        .SetId(m_TweenerId)
        .SetTarget(target)
        .OnKill([target] {
            // A kill can come at any point of the fade, so full alpha is restored here along with
            // the colour; otherwise the cell could stay half faded.
            if (!target) return;
            target->SetAlpha(1);
            target->SetColor(Color(COLOR_DEFAULT));
        });
}

void UICareerCalenderScoreboard::OnEndTurn() {
    Engine::Tweens::KillId(m_TweenerId);
}

void UICareerCalenderScoreboard::PlayRHE(HomeAway homeOrAway, int r, int h, int e) {
    const std::vector<Ref<Engine::Label>>& labels = homeOrAway == HomeAway::HOME ? m_LbHomeRHE : m_LbVisitorRHE;
    const std::array values{r, h, e};
    // Labels are matched by position to runs, hits and errors; the loop stops at the shorter of
    // the two, so a row with fewer labels drops the last values.
    for (size_t i = 0; i < labels.size() && i < values.size(); ++i) {
        if (labels[i]) labels[i]->SetText(Decimal(values[i]));
    }
}

void UICareerCalenderScoreboard::PlayResult(HomeAway myTeam, HomeAway winTeam, bool allWin) {
    // All effects go off first, so a second result without a Clear between them does not leave two
    // showing.
    for (const Ref<SceneObject>& effect : {m_EffWinRoot, m_EffLoseRoot, m_EffAllWinRoot, m_EffDrawRoot}) {
        KuiTools::SetActive(effect, false);
    }
    // The player's side is compared before the draw is tested, so myTeam has to be a real side:
    // Neither against Neither would count as a win. allWin matters only on a win.
    if (myTeam == winTeam) {
        KuiTools::SetActive(allWin ? m_EffAllWinRoot : m_EffWinRoot, true);
        PlaySe(SoundId::InGameMatch::SoulEffect_CaptainSkill);
    } else if (winTeam == HomeAway::Neither) {
        KuiTools::SetActive(m_EffDrawRoot, true);
    } else {
        KuiTools::SetActive(m_EffLoseRoot, true);
        PlaySe(SoundId::InGameMatch::SoulEffect_Lose);
    }
    CareerEffect::RefreshSyncWidgetDepthHelper(m_EffWinRoot, true);
}

void UICareerCalenderScoreboard::PlayImmediate(const CareerOverviewModel& overview) {
    // Side 0 is the visitors and side 1 the home team. A missing side or inning counts as 0, so
    // after a game with fewer innings than cells the remaining cells read "0", not blank.
    const auto at = [](const std::vector<std::vector<int>>& rows, size_t side, size_t inning) {
        return side < rows.size() && inning < rows[side].size() ? rows[side][inning] : 0;
    };
    for (size_t i = 0; i < m_LbVisitorScores.size(); ++i) {
        if (m_LbVisitorScores[i]) m_LbVisitorScores[i]->SetText(Decimal(at(overview.scoreList, 0, i)));
        if (i < m_LbHomeScores.size() && m_LbHomeScores[i])
            m_LbHomeScores[i]->SetText(Decimal(at(overview.scoreList, 1, i)));
    }
    const auto r = overview.R();
    const auto h = overview.H();
    const auto e = overview.E();
    PlayRHE(HomeAway::AWAY, r[0], h[0], e[0]);
    PlayRHE(HomeAway::HOME, r[1], h[1], e[1]);
}

}  // namespace Korvex
