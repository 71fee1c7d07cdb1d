/*
 * Fills the match's line score from the score manager and sizes its frame, partitions and grid
 * cells to the number of inning columns. Showing the board recounts hits and errors and then
 * rebuilds the cells, while the change of sides moves it to another height and lists the batters
 * due up. In the paired lists of names and logos, away comes first and home second. The centred
 * layouts use the width that the last rebuild gave the frame, so a rebuild has to come before
 * them.
 */
#include "src/match/hud/UIScoreboard.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/StatsRecords.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIInGameConfigButton.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIScoreboard)
REGISTER(UIScoreboard::NextBatterData)

namespace {

constexpr int kOrderSize = 9;

std::string Number(int value) {
    return Format("{0}", value);
}

}  // namespace

// Fewer columns get wider cells. A last column of 1 means two columns and a frame of 215 + 95 * 2
// = 405; a nine-inning board has last column 8 and a frame of 215 + 52 * 9 = 683. The frame's
// share per column and the grid cell are separate constants, 52 and 50 in the last case, so a
// change to one has to be matched in the other.
UIScoreboard::ColumnSizes UIScoreboard::SizesFor(int lastColumn) {
    const int columns = lastColumn + 1;
    if (lastColumn <= 1) return {DEFAULT_MIN_WIDTH + FRAME_WIDTH_UNDER2 * columns, 90, GRID_WIDTH_UNDER2};
    // Three to six columns. The frame does not grow steadily past this limit: six columns take 215
    // + 80 * 6 = 695, seven only 215 + 52 * 7 = 579.
    if (lastColumn <= 5) return {DEFAULT_MIN_WIDTH + FRAME_WIDTH_UNDER6 * columns, 105, GRID_WIDTH_UNDER6};
    return {DEFAULT_MIN_WIDTH + FRAME_WIDTH_OVER6 * columns, 130, GRID_WIDTH_OVER6};
}

float UIScoreboard::GetLayoutHeight(Layout layout) {
    switch (layout) {
        case Layout::GameSet: return -150;
        case Layout::GameSetDetail: return 230;
        case Layout::Change: return CHANGE_Y;
    }
    // Reached only for a value outside the three layouts.
    return 0;
}

// Both counts are cast before the division, since integer division would turn 1 hit in 3 at-bats
// into 0.
std::string UIScoreboard::RateText(int hits, int atBats) {
    // No at-bats yet reads as a rate of 0, so the row shows ".000" like the introduction and box score.
    const float rate = atBats > 0 ? static_cast<float>(hits) / static_cast<float>(atBats) : 0.0F;
    return Baseball::Logic::Format::ToRateString(rate);
}

void UIScoreboard::Initialize() {
    m_MyPlayer = KuiTools::AddFSMPlayer(Ref<SceneObject>(Object()));
    // The partition widget is not a reflected field but is found as the parent of the first
    // partition sprite. Without that sprite or parent it stays null, and UpdateScoreboard leaves
    // the anchor alone.
    if (!m_PartitionSprites.empty() && m_PartitionSprites[0] && m_PartitionSprites[0]->Object().Parent()) {
        m_PartitionWidget = m_PartitionSprites[0]->Object().Parent()->GetComponent<Engine::Widget>();
    }
    KuiTools::SetActive(m_NextBatterMask, false);
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        // Index 0 is the away user and 1 the home user.
        for (size_t side = 0; side < m_UserNames.size() && side < 2; ++side) {
            KuiTools::SetLabelText(m_UserNames[side], global->GetDisplayName(static_cast<int>(side)));
        }
    }
}

void UIScoreboard::OnStart() {
    UpdateScoreboard();
    m_NextBatters = {};
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const GameParameterConfigData* records =
        global ? global->GetGameParameterConfigData(ConfigInfo::ConfigParameter::LeagueTeamRecordCount) : nullptr;
    if (records && MessageManager::IsValid()) {
        KuiTools::SetLabelText(m_LeagueRecordNearLabel,
                               MessageManager::I()->GetMessage(MessageId::LEAGUE_TEAM_NEAR_RECORD_02, records->param1));
    }
    // Until the practice tutorial is past, the near-record label and the record block of each row
    // are hidden. Nothing in this class switches them on again.
    if (!MatchTutorial::IsPast(TutorialId::Practice)) {
        KuiTools::SetActive(m_LeagueRecordNearLabel, false);
        for (const NextBatterData& row : m_NextBatterData) KuiTools::SetActive(row.RecordRoot, false);
    }
}

void UIScoreboard::Show() {
    KuiPanel::Show();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // The base class has already shown the panel here, so these returns only skip the rebuild and
    // the next-batter list, and the cells keep their earlier figures.
    if (!score || score->isReplayPlayed()) return;
    if (!InGameUI::IsValid() || !InGameUI::I()->IsLoaded()) return;
    KuiTools::SetActive(m_RootNextBatter, true);
    // Has to run before UpdateScoreboard, which reads the hit and error counts for the totals.
    score->RecalcHitAndError();
    UpdateScoreboard();
}

void UIScoreboard::Hide() {
    KuiPanel::Hide();
    if (m_MyPlayer) m_MyPlayer->StopAll();
    KuiTools::SetActive(m_RootNextBatter, false);
    KuiTools::SetActive(m_NextBatterMask, false);
}

void UIScoreboard::UpdateScoreboard() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return;
    const int current = score->CurrentInning();
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    const int inningMax = settings ? settings->InningMax() : 9;
    // A match that runs past its set length adds columns: with three innings set and the fourth in
    // play, current is 3, last is max(2, 3) = 3 and four columns show.
    const int last = std::max(inningMax - 1, current);
    const int columns = last + 1;
    const ColumnSizes sizes = SizesFor(last);
    if (m_BaseSprite) m_BaseSprite->SetSize(sizes.frameWidth, static_cast<int>(m_BaseSprite->Size().y));
    if (m_PartitionWidget) {
        Engine::Anchor anchor = m_PartitionWidget->GetAnchor();
        // The partition's right edge moves with the column count. UpdateAnchor follows further
        // down, once the partition sprites have been switched.
        anchor.right = sizes.partitionRight;
        m_PartitionWidget->SetAnchor(anchor);
    }
    for (const Ref<Engine::Grid>& grid : m_ScoreGrids) {
        if (!grid) continue;
        grid->SetCellSize({static_cast<float>(sizes.gridCell), grid->CellSize().y});
        grid->Reposition();
    }
    for (size_t k = 0; k < m_InningLabels.size(); ++k) {
        const bool on = static_cast<int>(k) < columns;
        KuiTools::SetActive(m_InningLabels[k], on);
        if (k < m_PartitionSprites.size()) KuiTools::SetActive(m_PartitionSprites[k], on);
    }
    if (m_PartitionWidget) m_PartitionWidget->UpdateAnchor();

    // Whether the replays have finished comes with the replay folder; until then only the end of the match closes the
    // current inning's home cell.
    const bool over = score->CheckGameOver();
    const std::vector<ScoreCountData>& innings = score->GetScoreCountAll();
    // With current at 4 in the bottom half, indexes 0 to 3 show both sides, 4 writes the away
    // score only, and later ones are hidden. In the top half index 4 is hidden as well.
    for (size_t k = 0; k < innings.size(); ++k) {
        const Ref<Engine::Label> away = k < m_AwayNums.size() ? m_AwayNums[k] : nullptr;
        const Ref<Engine::Label> home = k < m_HomeNums.size() ? m_HomeNums[k] : nullptr;
        const ScoreCountData& inning = innings[k];
        const int index = static_cast<int>(k);
        if (index < current) {
            KuiTools::SetActive(away, true);
            KuiTools::SetActive(home, true);
            KuiTools::SetLabelText(away, Number(inning.away_Score));
            KuiTools::SetLabelText(home, Number(inning.home_Score));
        } else if (index == current && over) {
            KuiTools::SetActive(away, true);
            KuiTools::SetActive(home, true);
            KuiTools::SetLabelText(away, Number(inning.away_Score));
            std::string homeText = Number(inning.home_Score);
            // A home side that leads at the end gets the "x" of a line score: no runs in the
            // current inning read "x", two runs read "2x". Otherwise the plain number stands.
            if (score->HomeScore() > score->AwayScore()) {
                homeText = score->CurrentInningHomeScore() < 1 ? "x" : homeText + "x";
            }
            KuiTools::SetLabelText(home, homeText);
        } else if (index == current && !score->IsCurrentTop()) {
            KuiTools::SetActive(away, true);
            KuiTools::SetLabelText(away, Number(inning.away_Score));
        } else {
            KuiTools::SetActive(away, false);
            KuiTools::SetActive(home, false);
        }
    }
    // The totals share the label lists with the innings, at cells 9 to 11, so the length of each
    // list is checked before the write.
    const auto total = [this](int cell, int awayValue, int homeValue) {
        if (static_cast<size_t>(cell) < m_AwayNums.size()) KuiTools::SetLabelText(m_AwayNums[cell], Number(awayValue));
        if (static_cast<size_t>(cell) < m_HomeNums.size()) KuiTools::SetLabelText(m_HomeNums[cell], Number(homeValue));
    };
    total(Run, score->AwayScore(), score->HomeScore());
    total(Hit, score->AwayHitCount(), score->HomeHitCount());
    total(Error, score->AwayErrorCount(), score->HomeErrorCount());
}

void UIScoreboard::PlayChangeScoreboard() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score || score->isReplayPlayed()) return;
    ChangeLayout(Layout::Change);
    const bool top = score->IsCurrentTop();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // The list starts with the batter after this index. Without an umpire the index is 8, which
    // makes it start at order 0.
    const int cursor =
        umpire ? (top ? umpire->AwayBattingCurrentIndex() : umpire->HomeBattingCurrentIndex()) : kOrderSize - 1;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> team =
        global ? (top ? global->GetAwayTeamInfo() : global->GetHomeTeamInfo()) : nullptr;
    for (int i = 0; i < NextBatterNum; ++i) {
        // Wraps round the batting order: an index of 7 gives orders 8, 0 and 1, shown as 9, 1 and
        // 2.
        const int order = (cursor + i + 1) % kOrderSize;
        // Each slot is overwritten, with null where there is no team, so NextBatters() does not go
        // on returning players of the other side.
        m_NextBatters[static_cast<size_t>(i)] = team ? team->GetBatter(order) : nullptr;
        if (static_cast<size_t>(i) < m_NextBatterData.size()) {
            m_NextBatterData[static_cast<size_t>(i)].Update(m_NextBatters[static_cast<size_t>(i)], Number(order + 1));
        }
    }
    SetupLogo();
}

void UIScoreboard::ChangeLayout(Layout layout) {
    InGameExtension::SetLocalPositionY(Ref<SceneObject>(Object()), GetLayoutHeight(layout));
    // After the game set the board stands under the centred result, so it is centred too, however few its innings;
    // at the change of sides it keeps to the left edge, clear of the menu button.
    float centring = 0;
    if (layout != Layout::Change && m_BaseSprite) {
        // Treats the frame's x as its left edge: at x = 20 and a width of 683 the board moves to
        // -(20 + 341.5) = -361.5, which brings the middle of the frame to 0.
        centring = -(m_BaseSprite->Object().LocalPosition().x + m_BaseSprite->Size().x / 2);
    }
    InGameExtension::SetLocalPositionX(Ref<SceneObject>(Object()), centring);
    if (layout == Layout::Change) {
        KuiTools::SetActive(m_RootUserName, true);
        const Ref<InGameUI> ui = InGameUI::I();
        if (const Ref<UIInGameConfigButton> config = ui ? ui->GetConfigButton() : nullptr) config->ChangeLayout(true);
        return;
    }
    // Show turns the next-batter list on again, and the change layout does so for the user names.
    KuiTools::SetActive(m_RootNextBatter, false);
    KuiTools::SetActive(m_NextBatterMask, false);
    KuiTools::SetActive(m_RootUserName, false);
}

void UIScoreboard::SetupLogo() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global) return;
    const std::shared_ptr<TeamInfo> teams[] = {global->GetAwayTeamInfo(), global->GetHomeTeamInfo()};
    for (size_t side = 0; side < 2; ++side) {
        // A side without a team keeps its logos, and the other side is still updated.
        if (!teams[side]) continue;
        const std::string logo = UIHelper::GetCommonSymbolLogoName(teams[side]->RealTeamType());
        if (side < m_TeamLogos.size()) KuiTools::SetSpriteName(m_TeamLogos[side], logo);
        if (side < m_UserNameTeamLogos.size()) KuiTools::SetSpriteName(m_UserNameTeamLogos[side], logo);
    }
}

void UIScoreboard::NextBatterData::Update(const std::shared_ptr<PlayerInfo>& info, const std::string& num) {
    KuiTools::SetLabelText(LbNum, num);
    // The order number is written before this check, so a row without a player still shows its
    // place.
    if (!info) return;
    KuiTools::SetLabelText(LbName, info->Name());
    // The icon is created once under IconRoot and then updated for each new player, so repeated
    // changes of sides do not pile up icons.
    if (!m_Icon) {
        m_Icon = SceneUI::InstantiatePlayerSmallIconSelf(info, IconRoot);
    } else {
        m_Icon->UpdateIcon(info->Data(), true);
    }
    UpdateRecord(info);
}

// Adds the player's figures in this match to the recent record held in the player's data, and
// takes the rate from the sums: 1 hit in 2 at-bats plus 4 in 13 gives 5 / 15, not the mean of two
// rates. info must not be null; Update checks it before the call.
void UIScoreboard::NextBatterData::UpdateRecord(const std::shared_ptr<PlayerInfo>& info) {
    int hits = 0;
    int atBats = 0;
    int homeRuns = 0;
    int rbi = 0;
    int steals = 0;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<TeamInfo> team = info->Team();
    // The position is dereferenced in the call below, so it is checked here. If any of these is
    // missing, the match's share counts as zero.
    if (score && team && info->Data() && info->Position()) {
        const FielderStats stats =
            score->PickUpTargetFielderStats(info->Data()->id, team->HomeOrAway(), *info->Position(), nullptr);
        hits = stats.Hits;
        atBats = stats.AtBats;
        homeRuns = stats.HomeRuns;
        rbi = stats.Rbi;
        steals = stats.Steal;
    }
    if (info->Data() && info->Data()->rr) {
        const UserCharaRecentRecordModel& recent = *info->Data()->rr;
        hits += recent.hits;
        atBats += recent.atBats;
        homeRuns += recent.homeRuns;
        rbi += recent.rbi;
        steals += recent.steal;
    }
    KuiTools::SetLabelText(LbAvg, RateText(hits, atBats));
    KuiTools::SetLabelText(LbHits, Number(hits));
    KuiTools::SetLabelText(LbHomerun, Number(homeRuns));
    KuiTools::SetLabelText(LbRbi, Number(rbi));
    KuiTools::SetLabelText(LbSteal, Number(steals));
}

}  // namespace Korvex
