/*
 * Redraws the match header from the score, team and runner managers on each draw and keeps no copy
 * of the numbers. Draw runs the four partial draws before it hands over to the base panel. The
 * inning, scores and count travel as named arguments to the animation player's graphs, while
 * logos, bases and the batting bar are set directly on their sprites.
 */
#include "src/match/hud/UICommonInformation.h"

#include "engine/widgets/Sprite.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UICommonInformation)
REGISTER(UICommonInformation::UIDiamond)

std::string UICommonInformation::InningText(int inning, bool top) {
    // The inning comes in counted from 0: 0 in a top half gives "1表", 8 in a bottom half gives
    // "9裏".
    return Format("{0}", inning + 1) + (top ? "表" : "裏");
}

void UICommonInformation::Initialize() {}

void UICommonInformation::Show() {
    KuiPanel::Show();
}

void UICommonInformation::Hide() {
    KuiPanel::Hide();
}

void UICommonInformation::Draw() {
    DrawScore();
    DrawCount();
    DrawDiamond();
    DrawAttackSideCursor();
    KuiPanel::Draw();
}

void UICommonInformation::PlayHeaderAnimation(const std::string& name, const AnimationArgs& hash) {
    if (m_HeaderAnimationPlayer) m_HeaderAnimationPlayer->Play(name, hash);
}

void UICommonInformation::DrawScore() {
    // The logos need only the team data, so they are set even while there is no score manager.
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        if (const std::shared_ptr<TeamInfo> home = global->GetHomeTeamInfo()) {
            KuiTools::SetSpriteName(m_SprHomeLogo, UIHelper::GetCommonSymbolLogoName(home->RealTeamType()));
        }
        if (const std::shared_ptr<TeamInfo> away = global->GetAwayTeamInfo()) {
            KuiTools::SetSpriteName(m_SprAwayLogo, UIHelper::GetCommonSymbolLogoName(away->RealTeamType()));
        }
    }
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return;
    // The away score goes to the opponent slot and the home score to the own slot, whichever half
    // is being played.
    PlayHeaderAnimation("Score",
                        KuiTools::Hash("TextInning", InningText(score->CurrentInning(), score->IsCurrentTop()),
                                       "TextScoreOpponent", score->AwayScore(), "TextSocreOwn", score->HomeScore()));
}

void UICommonInformation::DrawCount() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return;
    const BallCountData& count = score->BallCount();
    // The count of a finished at-bat is shown empty.
    const bool open = count.ball < 4 && count.strike < 3;
    // Outs are kept when the count is emptied: 4 balls, 2 strikes and 1 out are drawn as 0, 0 and
    // 1.
    const int balls = open ? count.ball : 0;
    const int strikes = open ? count.strike : 0;
    // "First" is asked of the raw count, not of the emptied numbers.
    PlayHeaderAnimation("Count", KuiTools::Hash("AnimationBall", balls, "AnimationOut", count.outCount,
                                                "AnimationStrike", strikes, "First", count.IsNoCount(), "LastTimeBall",
                                                balls, "LastTimeOut", count.outCount, "LastTimeStrike", strikes));
}

void UICommonInformation::DrawDiamond() {
    // All bases go dark first, so a base that its runner has left does not stay lit from the draw
    // before.
    for (const UIDiamond& diamond : m_UIDiamonds) KuiTools::SetActive(diamond.BaseSprite, false);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (!runner || !runner->IsAlive()) continue;
        const BaseType base = runner->CurrentOccupation();
        if (base != BaseType::First && base != BaseType::Second && base != BaseType::Third) continue;
        // First base is entry 0, so the template must list its sprites in the order of BaseType; a
        // base past the end of the list is skipped.
        const size_t index = static_cast<size_t>(base) - static_cast<size_t>(BaseType::First);
        if (index >= m_UIDiamonds.size()) continue;
        KuiTools::SetActive(m_UIDiamonds[index].BaseSprite, true);
        // A runner without player data still lights the base, and the rank icon keeps its earlier
        // sprite.
        if (const std::shared_ptr<PlayerInfo>& info = runner->MyData()) {
            KuiTools::SetSpriteName(m_UIDiamonds[index].RankSprite,
                                    KuiTools::GetRankIconSpriteName(info->RunningRank()));
        }
    }
}

void UICommonInformation::DrawAttackSideCursor() {
    // Without a score manager the half counts as a top one, so the away bar is lit.
    const bool top = !InGameScoreManager::IsValid() || InGameScoreManager::I()->IsCurrentTop();
    KuiTools::SetActive(m_SprAwayCursorBar, top);
    KuiTools::SetActive(m_SprHomeCursorBar, !top);
}

}  // namespace Korvex
