/*
 * Fills a player's introduction panel: icon, name, a line for batting order or role, and five
 * record cells. Play drives the rest: it reads the score book, decides between pitcher and batter
 * layout, and then chooses one of three record sources by game mode and by whose batter it is.
 * Titles and values are written separately, so each cell builder must keep the order of the title
 * tables. The panel can be played again for another player, so each record path also sets the
 * visibility of the fifth cell.
 */
#include "src/match/hud/players/UIIntroduction.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/StatsRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/production/UIOTodayResult.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(UIIntroduction)
REGISTER(UIIntroduction::RecordSet)

namespace Fmt = Baseball::Logic::Format;

namespace {

// The order here is the order of the cells: win, ERA, strikeouts, hold and save must match the
// pitcher cell builders below, as the batter table must match theirs.
constexpr MessageId kPitcherTitles[] = {MessageId::RECORD_WIN, MessageId::RECORD_ERA, MessageId::RECORD_STRIKE_OUT,
                                        MessageId::RECORD_HOLD, MessageId::RECORD_SAVE};
constexpr MessageId kBatterTitles[] = {MessageId::RECORD_AVG, MessageId::RECORD_HIT, MessageId::RECORD_HOMERUN,
                                       MessageId::RECORD_RBI, MessageId::RECORD_STEAL};

template <class Key, class... Args>
std::string Message(const Key& key, const Args&... args) {
    return MessageOr(key, "", args...);
}

std::string Number(int value) {
    return Format("{0}", value);
}

std::string Rate(int hits, int atBats) {
    // Before the first at-bat the rate is 0 instead of a division by zero; 3 hits in 12 at-bats
    // pass 0.25 on.
    return Fmt::ToRateString(atBats > 0 ? static_cast<float>(hits) / static_cast<float>(atBats) : 0.0F);
}

bool IsPitcherCard(const std::shared_ptr<PlayerInfo>& info) {
    return info && info->Data() && info->Data()->p && info->Data()->p->EnablePitcher();
}

/// This match's batting line of the player; zeros before his first at-bat.
FielderStats MatchStats(const std::shared_ptr<PlayerInfo>& info) {
    // Without a card, a score manager or a team there is no line to look up, and the default stats
    // let callers add them without a check.
    if (!info || !info->Data() || !InGameScoreManager::IsValid()) return {};
    const Ref<TeamInfo> team = info->Team();
    if (!team) return {};
    return InGameScoreManager::I()->PickUpTargetFielderStats(info->Data()->id, team->HomeOrAway(),
                                                             info->Position().value_or(Baseball::Position{}), nullptr);
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const GameCharacterController* target) {
    return std::any_of(list.begin(), list.end(), [target](const Ref<T>& item) { return item && item.Get() == target; });
}

}  // namespace

void UIIntroduction::Initialize() {
    m_BaseSprite = Object().GetComponent<Engine::Sprite>();
    // The background may sit on the object itself or on the manual root; with neither, BaseHeight
    // gives 0 and SetBaseHeight does nothing.
    if (!m_BaseSprite && m_ManualRoot) m_BaseSprite = m_ManualRoot->GetComponent<Engine::Sprite>();
}

void UIIntroduction::Close(Action onClose) {
    if (onClose) onClose();
}

int UIIntroduction::BaseHeight() const {
    return m_BaseSprite ? static_cast<int>(m_BaseSprite->Size().y) : 0;
}

void UIIntroduction::SetBaseHeight(int height) {
    if (m_BaseSprite) m_BaseSprite->SetHeight(height);
}

void UIIntroduction::Play(Ref<GameCharacterController> target, bool isChange) {
    if (!target) return;
    const std::shared_ptr<PlayerInfo> info = target->MyData();
    // The checks come before anything is drawn, so a target without data leaves the panel as it
    // was.
    if (!info || !info->Data()) return;
    // The icon is built for the first player and then updated in place, so repeated plays do not
    // stack icons under the root.
    if (!m_Icon) {
        m_Icon = SceneUI::InstantiatePlayerSmallIconSelf(info->Data(), m_IconRoot);
    } else {
        m_Icon->UpdateIcon(info->Data(), true);
    }
    KuiTools::SetLabelText(m_NameLabel, info->Data()->c ? info->Data()->c->name : std::string());

    const InGameScoreManager* book = InGameScoreManager::IsValid() ? InGameScoreManager::I().Get() : nullptr;
    const bool myBatter = book && book->IsMyTeamAttack() && target->MyRole() != RoleType::Pitcher;
    const bool career = FileManager::GetMainMode() == MainGameMode::Career;
    const Ref<TeamInfo> team = info->Team();
    const bool hasRecord = book && team && book->HasBatterRecord(team->HomeOrAway(), info->Data()->id);
    const bool pitcherCard = IsPitcherCard(info);

    if (pitcherCard) {
        SetBaseHeight(DEFAULT_HEIGHT);
        KuiTools::SetLabelText(m_LineupAndPositionLabel, Message(PitcherLineKey(info)));
    } else {
        // The taller panel makes room for today's results, which are switched on further down
        // under the same condition.
        SetBaseHeight(hasRecord ? EXT_HEIGHT : DEFAULT_HEIGHT);
        if (m_TodayResult) m_TodayResult->Play(info);
        const Ref<OrderInfo> order = info->Order();
        KuiTools::SetLabelText(
            m_LineupAndPositionLabel,
            isChange ? ChangeLineText(target) : Message(MessageId::INGAME_INFO_BATTINGORDER, order ? order->Order : 0));
    }
    SetTitles(pitcherCard);

    // In a career the user's batter gets the career record and everyone else the real one; outside
    // a career the recent record is used.
    if (career && myBatter) {
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const std::shared_ptr<CareerSceneData> careerData = global ? global->CareerData() : nullptr;
        SetCareerRecord(info, careerData ? careerData->CharaResult.get() : nullptr, pitcherCard);
    } else if (career) {
        SetRealRecord(info, pitcherCard);
    } else {
        SetRecentRecord(info, pitcherCard);
    }
    // The record methods above may have shown or hidden the fifth cell, so the grids are laid out
    // again after them.
    for (const Ref<Engine::Grid>& grid : m_RecordGrids) {
        if (grid) grid->Reposition();
    }
    if (m_TodayResult) KuiTools::SetActive(Ref<SceneObject>(m_TodayResult->Object()), hasRecord);
    // With no user control the panel is hidden at the end, its contents already filled.
    if (InGameManager::IsValid() && InGameManager::I()->UserControlType() == UserControlType::None) Hide();
}

std::string UIIntroduction::PitcherLineKey(const std::shared_ptr<PlayerInfo>& info) {
    const UserCharaDeckModel* deck = info && info->Data() ? info->Data()->CurrentDeck() : nullptr;
    // A card without a current deck counts as a starter; the number in the key is the enum's
    // value, so a role of value 2 gives "PITCHER_2".
    const Baseball::Pitcher role = deck ? deck->Pitcher() : Baseball::Pitcher::STARTER;
    return Format("PITCHER_{0}", static_cast<int>(role));
}

std::string UIIntroduction::ChangeLineText(const Ref<GameCharacterController>& target) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        // Runners are tested first, then fielders; a target in neither list is taken for a pinch
        // hitter, which is also the answer without a character manager.
        if (Contains(characters->CurrentRunners(), target.Get())) return Message(MessageId::PINCH_RUNNER);
        if (Contains(characters->CurrentDefenseControllers(), target.Get())) {
            // The message keys count one lower than the role values: a role of value 4 reads
            // "POSITION_3".
            return Message(Format("POSITION_{0}", static_cast<int>(target->MyRole()) - 1));
        }
    }
    return Message(MessageId::PINCH_HITTER);
}

void UIIntroduction::SetTitles(bool isPitcher) {
    const MessageId* titles = isPitcher ? kPitcherTitles : kBatterTitles;
    for (size_t cell = 0; cell < m_RecordList.size() && cell < 5; ++cell) {
        KuiTools::SetLabelText(m_RecordList[cell].TitleLabel, Message(titles[cell]));
    }
}

void UIIntroduction::SetCells(const Cells& cells) {
    for (size_t cell = 0; cell < m_RecordList.size() && cell < cells.size(); ++cell) {
        KuiTools::SetLabelText(m_RecordList[cell].ValueLabel, cells[cell]);
    }
}

void UIIntroduction::SetFifthCellVisible(bool visible) {
    if (m_RecordList.size() > 4 && m_RecordList[4].TitleLabel) {
        // The parent of the title label is switched, so that what sits beside the title under it
        // goes too.
        KuiTools::SetActive(m_RecordList[4].TitleLabel->Object().Parent(), visible);
    }
    KuiTools::SetActive(m_EdgeDevideSprite, visible);
}

UIIntroduction::Cells UIIntroduction::BatterCells(int hits, int atBats, int homeRuns, int rbi, int steals) {
    return {Rate(hits, atBats), Number(hits), Number(homeRuns), Number(rbi), Number(steals)};
}

UIIntroduction::Cells UIIntroduction::RecentPitcherCells(const UserCharaRecentRecordModel* recent) {
    if (!recent) return {"-", "-", "-", "-", "-"};
    std::string era;
    // No outs leaves nothing to divide by: earned runs without an out show "99.99", and no runs
    // show a dash.
    if (recent->outCount == 0) {
        era = recent->earnedRun > 0 ? "99.99" : "-";
    } else {
        era = Fmt::ToEraString(recent->Era());
    }
    return {Number(recent->win), era, Number(recent->strikeout), Number(recent->hold), Number(recent->save)};
}

UIIntroduction::Cells UIIntroduction::CareerPitcherCells(const CharaResultModel& result) {
    return {Number(result.win), Fmt::ToEraString(result.era), Number(result.strikeout), Number(result.hold),
            Number(result.save)};
}

void UIIntroduction::SetRecentRecord(const std::shared_ptr<PlayerInfo>& info, bool isPitcher) {
    KuiTools::SetLabelText(m_DescLabel, Message(MessageId::RECORD_TYPE_RECENT));
    // A career batter's record hides the fifth cell; this record fills it, so it shows it again.
    SetFifthCellVisible(true);
    const UserCharaRecentRecordModel* recent = info && info->Data() ? info->Data()->rr.get() : nullptr;
    // Pitchers get the stored record alone; batters below also get this match's line added.
    if (isPitcher) {
        SetCells(RecentPitcherCells(recent));
        return;
    }
    const FielderStats stats = MatchStats(info);
    // A stored 5 for 20 and a match line of 1 for 4 add up to 6 for 24, so the rate is computed
    // from the sums as 0.25 and not averaged.
    int hits = stats.Hits, atBats = stats.AtBats, homeRuns = stats.HomeRuns, rbi = stats.Rbi, steals = stats.Steal;
    if (recent) {
        hits += recent->hits;
        atBats += recent->atBats;
        homeRuns += recent->homeRuns;
        rbi += recent->rbi;
        steals += recent->steal;
    }
    SetCells(BatterCells(hits, atBats, homeRuns, rbi, steals));
}

void UIIntroduction::SetRealRecord(const std::shared_ptr<PlayerInfo>& info, bool isPitcher) {
    const CharaModel* chara = info && info->Data() ? info->Data()->c.get() : nullptr;
    const RecordModel* real = chara ? chara->r.get() : nullptr;
    KuiTools::SetLabelText(m_DescLabel, Message(MessageId::RECORD_TYPE_REAL, real ? static_cast<int>(real->year) : 0));
    SetFifthCellVisible(true);
    if (!real) {
        SetCells({});
        return;
    }
    if (isPitcher) {
        SetCells(
            {real->WinAsString(), real->EraAsString(), real->SoAsString(), real->HoldAsString(), real->SaveAsString()});
    } else {
        SetCells(
            {real->AvgAsString(), real->HitAsString(), real->HrAsString(), real->RbiAsString(), real->SbAsString()});
    }
}

void UIIntroduction::SetCareerRecord(const std::shared_ptr<PlayerInfo>& info, const CharaResultModel* myData,
                                     bool isPitcher) {
    KuiTools::SetLabelText(m_DescLabel, Message(MessageId::RECORD_TYPE_CAREER));
    // A default result replaces missing career data, so a batter then shows this match's figures
    // added to it.
    const CharaResultModel none;
    const CharaResultModel& result = myData ? *myData : none;
    if (isPitcher) {
        SetCells(CareerPitcherCells(result));
        SetFifthCellVisible(true);
        return;
    }
    const FielderStats stats = MatchStats(info);
    Cells cells = BatterCells(stats.Hits + result.hits, stats.AtBats + result.atBats, stats.HomeRuns + result.homeRuns,
                              stats.Rbi + result.rbi, 0);
    // The fifth cell is hidden below, and its text is emptied so that the 0 passed as steals is
    // not left in it.
    cells[4].clear();
    SetCells(cells);
    SetFifthCellVisible(false);  // no steals in a career
}

}  // namespace Korvex
