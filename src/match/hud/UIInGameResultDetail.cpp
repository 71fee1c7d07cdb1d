/*
 * Builds the match's result details in two levels: a main page listing the deciding pitchers and
 * the home runs, and a box score of batters or pitchers for one side at a time. Play fills the
 * main page once and keeps the callback that leads back. The fielder and pitcher buttons clear the
 * grids and call SetDetail, which fetches the statistics on first use and lets SetDetailInternal
 * append the rows. The team buttons repeat the clearing and filling for the other side. Since
 * filling only appends, ClearDetailGrid has to run before it every time.
 */
#include "src/match/hud/UIInGameResultDetail.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIInGameResultMainItem.h"
#include "src/match/hud/UIInGameResultRows.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIInGameResultDetail)

namespace {

namespace LogicFormat = Baseball::Logic::Format;
using Title = UIInGameResultMainItem::Title;

// The first item is a row of the main page. The other two together make one line of the box score:
// a name item in the name grid and a record item in the record grid of each page.
constexpr const char* kMainItem = "UIInGameResultMainItem";
constexpr const char* kNameItem = "UIInGameResultNameItem";
constexpr const char* kRecordItem = "UIInGameResultRecordItem";

std::string Decimal(int value) {
    return std::to_string(value);
}

// Falls back to the key itself when there is no message for it, so a heading is never left without
// text by a missing entry.
std::string TextOfKey(const std::string& key) {
    return MessageOr(key, key);
}

Baseball::Team TeamTypeOf(const std::shared_ptr<TeamInfo>& team) {
    return team ? team->RealTeamType() : Baseball::Team::NONE;
}

/// An earned run average over outs, with the screens' forms for no outs.
std::string EraText(int outs, int er) {
    // Without outs the division below would be by zero, so a fixed form is returned: 99.99 once an
    // earned run was given up, a dash otherwise.
    if (outs == 0) return er != 0 ? "99.99" : "-";
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    const float fix = static_cast<float>(settings ? settings->FixInning() : 9);
    // Outs are turned into innings and the runs scaled to a full game. With 2 earned runs, 20 outs
    // and 9 innings this is 2 * 9 / (20 / 3) = 2.7.
    const float era = static_cast<float>(er) * fix / (static_cast<float>(outs) / 3.0F);
    return LogicFormat::ToEraString(era);
}

/// No club, as in a match without its teams set up, has no logo.
std::string LogoName(Baseball::Team team) {
    return team == Baseball::Team::NONE ? std::string() : UIHelper::GetCommonSymbolLogoName(team);
}

}  // namespace

void UIInGameResultDetail::Initialize() {
    if (m_DetailScroll) {
        m_ScrollPanel = m_DetailScroll->GetComponent<Engine::Panel>();
        m_DetailScrollCenterOn = m_DetailScroll->GetComponent<Engine::CenterOnChild>();
        m_DetailSwipeTransList.clear();
        // The pages are kept in child order, and the arrow buttons index this list by page number.
        // HandleOnCenterCallback goes by name instead, so the children must stand in the order
        // Content01, Content02, Content03 for both to agree.
        for (const Ref<SceneObject>& child : m_DetailScroll->Object().Children())
            m_DetailSwipeTransList.push_back(child);
    }
    if (m_MainGrid) m_MainSrollPanel = m_MainGrid->GetComponent<Engine::Panel>();
    if (m_BaseSprite) m_BaseSprite->Object().SetActive(false);
    // Covers a panel that is already enabled at this point: an OnEnabled that ran before the
    // component was looked up had nothing to subscribe to.
    if (m_DetailScrollCenterOn && IsActiveAndEnabled()) {
        m_DetailScrollCenterOn->Centered.Add(this, &UIInGameResultDetail::HandleOnCenterCallback);
    }
}

void UIInGameResultDetail::OnEnabled() {
    KuiPanel::OnEnabled();
    if (m_DetailScrollCenterOn)
        m_DetailScrollCenterOn->Centered.Add(this, &UIInGameResultDetail::HandleOnCenterCallback);
}

// Takes back the subscription while the panel is disabled; OnEnabled makes it again.
void UIInGameResultDetail::OnDisabled() {
    if (m_DetailScrollCenterOn) {
        m_DetailScrollCenterOn->Centered.Remove(this, &UIInGameResultDetail::HandleOnCenterCallback);
    }
    KuiPanel::OnDisabled();
}

// Does not show the panel, which is left to the caller. The main page is built on the first call
// only, while the callback is replaced on every call.
void UIInGameResultDetail::Play(Action onBack) {
    if (!m_IsMainSetup) SetupMainPage();
    m_OnBack = std::move(onBack);
}

// Linear search that skips null entries and gives null for an id not in the deck. The callers use
// that null to leave the row out or to try the other deck.
CardPtr UIInGameResultDetail::GetUserCharaData(const CardList& deck, uint64_t id) {
    for (const CardPtr& card : deck) {
        if (card && card->id == id) return card;
    }
    return nullptr;
}

void UIInGameResultDetail::SetupMainPage() {
    if (m_MainSrollPanel) m_MainSrollPanel->SetDepth(Depth() + 1);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    std::vector<Ref<UIInGameResultMainItem>> rows;
    if (book && global) {
        const std::optional<uint64_t> win = book->WinPitcherId();
        const std::optional<uint64_t> lose = book->LosePitcherId();
        const std::optional<uint64_t> save = book->SaveablePitcherId();
        book->FixHoldPithcers();
        m_HomerunHomeStatus = book->PickUpTargetHomerunStatsAll(HomeAway::HOME);
        m_HomerunAwayStatus = book->PickUpTargetHomerunStatsAll(HomeAway::AWAY);

        std::vector<uint64_t> ids;
        // Each decision may be absent, and an empty one adds no id. A match with a winner and a
        // loser but no save gives two ids here.
        for (const std::optional<uint64_t>& id : {win, lose, save}) {
            if (id) ids.push_back(*id);
        }
        const CardList& myDeck = global->MyDeck();
        const CardList& enemyDeck = global->TargetDeck();
        const Baseball::Team myTeam = TeamTypeOf(global->GetMyTeamInfo());
        const Baseball::Team enemyTeam = TeamTypeOf(global->GetOpponentTeamInfo());
        // Finds the card and, through the reference, its team. The own deck is searched first, so
        // an id present in both decks counts as the own team's. When neither deck has it, the
        // result is null and the caller skips the row.
        const auto find = [&](uint64_t id, Baseball::Team& team) {
            if (CardPtr card = GetUserCharaData(myDeck, id)) {
                team = myTeam;
                return card;
            }
            team = enemyTeam;
            return GetUserCharaData(enemyDeck, id);
        };
        const Ref<SceneObject> parent = m_MainGrid ? Ref<SceneObject>(&m_MainGrid->Object()) : nullptr;
        for (const uint64_t id : ids) {
            Baseball::Team team{};
            const CardPtr card = find(id, team);
            if (!card) continue;
            // Recovers the title from the id, as the ids list does not carry it. The winner is
            // tested first, then the save; what remains is the loser. An empty optional equals no
            // id, so an absent decision cannot match.
            const Title title = id == win ? Title::Win : id == save ? Title::Save : Title::Lose;
            const Ref<UIInGameResultMainItem> row =
                UIItemBase::InstantiateItem<UIInGameResultMainItem>(parent, kMainItem);
            if (!row) continue;
            row->SetData(card, title, team, nullptr, HomeAway::Neither);
            rows.push_back(row);
        }
        // The side of a home run is the list it came from, so that two sides of one club stay apart.
        const Baseball::Team homeTeam = TeamTypeOf(global->GetHomeTeamInfo());
        for (const auto& [list, side] :
             {std::pair{&m_HomerunHomeStatus, HomeAway::HOME}, std::pair{&m_HomerunAwayStatus, HomeAway::AWAY}}) {
            for (const HomerunStats& record : *list) {
                Baseball::Team team{};
                const CardPtr card = find(record.UserCharaId, team);
                if (!card) continue;
                (void)homeTeam;
                const Ref<UIInGameResultMainItem> row =
                    UIItemBase::InstantiateItem<UIInGameResultMainItem>(parent, kMainItem);
                if (!row) continue;
                // The record is passed as a pointer into the member lists, which outlive this
                // call, not into a temporary.
                row->SetData(card, Title::Homerun, team, &record, side);
                rows.push_back(row);
            }
        }
    }
    if (!rows.empty()) {
        // Sorts by SortByTitle; being stable, it leaves rows that compare equal in the order they
        // were created above.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return SortByTitle(Ref<SceneObject>(&a->Object()), Ref<SceneObject>(&b->Object()));
        });
        // The grid keeps the order of its children: put them in the sorted order before it lays them out.
        for (size_t i = 0; i < rows.size(); ++i) rows[i]->Object().SetSiblingIndex(static_cast<int>(i));
        if (m_MainGrid) m_MainGrid->Reposition();
        // Shows a title only on the first row of each run of equal titles, so three home runs in
        // succession carry one heading. This relies on the sort having brought equal titles
        // together.
        Title last = Title::None;
        for (const Ref<UIInGameResultMainItem>& row : rows) {
            if (row->TitleElement() == last) {
                row->SetInvisibleTitle();
            } else {
                last = row->TitleElement();
            }
        }
    } else {
        // With no row to show, whether for lack of data or of the managers, the page gets an empty
        // Win row and an empty Lose row. They are created in display order and need no sort.
        const Ref<SceneObject> parent = m_MainGrid ? Ref<SceneObject>(&m_MainGrid->Object()) : nullptr;
        for (const Title title : {Title::Win, Title::Lose}) {
            if (const Ref<UIInGameResultMainItem> row =
                    UIItemBase::InstantiateItem<UIInGameResultMainItem>(parent, kMainItem)) {
                row->SetEmptyData(title);
            }
        }
        if (m_MainGrid) m_MainGrid->Reposition();
    }
    // Keeps Play from building the page again, which would append a second set of rows to the
    // grid.
    m_IsMainSetup = true;
}

// Orders by title, then inning, then side, then the index within the title; a key is looked at
// only when the ones before it are equal. Of two home runs the one in inning 3 comes before the
// one in inning 7, whichever side hit them. An object without the row component compares as equal
// to everything, which the rows sorted here never are.
bool UIInGameResultDetail::SortByTitle(Ref<SceneObject> a, Ref<SceneObject> b) {
    const Ref<UIInGameResultMainItem> x = a ? a->GetComponent<UIInGameResultMainItem>() : nullptr;
    const Ref<UIInGameResultMainItem> y = b ? b->GetComponent<UIInGameResultMainItem>() : nullptr;
    if (!x || !y) return false;
    if (x->TitleElement() != y->TitleElement()) return x->TitleElement() < y->TitleElement();
    if (x->Inning() != y->Inning()) return x->Inning() < y->Inning();
    if (x->Side() != y->Side()) return x->Side() < y->Side();
    return x->TitleIdx() < y->TitleIdx();
}

// Fills the parts of the box score that stay the same for batters and pitchers and for either team
// button: the two logos and display names. SetDetail calls it on the first opening.
void UIInGameResultDetail::SetupDetail() {
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        KuiTools::SetSpriteName(m_MyTeamSprite, LogoName(TeamTypeOf(global->GetMyTeamInfo())));
        if (m_MyTeamLabel) m_MyTeamLabel->SetText(global->GetMyDisplayName());
        KuiTools::SetSpriteName(m_EnemyTeamSprite, LogoName(TeamTypeOf(global->GetOpponentTeamInfo())));
        if (m_EnemyTeamLabel) m_EnemyTeamLabel->SetText(global->GetOpponentDisplayName());
    }
    m_IsSetupDetail = true;
}

// Opens the box score on the own side, whichever side was shown last. The caller must have emptied
// the grids, because the rows are appended.
void UIInGameResultDetail::SetDetail(bool isBatter) {
    if (!m_IsSetupDetail) SetupDetail();
    m_IsDetailBatter = isBatter;
    if (m_TitleLabel) m_TitleLabel->SetText(isBatter ? "打者成績" : "投手成績");
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        // Both sides are fetched together, so testing the home list is enough. The optional tells
        // "not fetched yet" from "fetched but empty", and later openings reuse the lists.
        if (isBatter && !m_FielderHomeStatuts) {
            m_FielderHomeStatuts = book->PickUpFielderStatsAll(HomeAway::HOME);
            m_FielderAwayStatuts = book->PickUpFielderStatsAll(HomeAway::AWAY);
        }
        if (!isBatter && !m_PitcherHomeStatuts) {
            m_PitcherHomeStatuts = book->PickUpPitcherStatsAll(HomeAway::HOME);
            m_PitcherAwayStatuts = book->PickUpPitcherStatsAll(HomeAway::AWAY);
        }
    }
    if (m_ScrollPanel) m_ScrollPanel->SetDepth(Depth() + 1);
    KuiTools::SetSpriteName(m_MyButtonSprite, Format(TEAM_FORMAT, "select"));
    KuiTools::SetSpriteName(m_EnemyButtonSprite, Format(TEAM_FORMAT, "noselect"));
    m_IsDetailEnemy = false;
    SetDetailInternal(false);
    if (m_BaseSprite) m_BaseSprite->Object().SetActive(true);
    if (m_DetailScroll) {
        // Puts the scroll view back to its start. The clip offset is the opposite of the position,
        // so the two cancel and the visible window stays in place while the content returns to the
        // first page.
        m_DetailScroll->Object().SetLocalPosition(Vector3(0.25F, 0, 0));
        if (m_ScrollPanel) m_ScrollPanel->SetClipOffset(Vector2(-0.25F, 0));
    }
    if (m_DetailScrollCenterOn && !m_DetailSwipeTransList.empty()) {
        m_DetailScrollCenterOn->CenterOn(m_DetailSwipeTransList[0]);
    }
}

// Appends the rows of one side and lays the grids out. It reads m_IsDetailBatter and the fetched
// lists, so SetDetail must have set them before.
void UIInGameResultDetail::SetDetailInternal(bool isEnemy) {
    // Blanked first because pitchers fill only ten of the headings: after a batter view the last
    // two would otherwise keep their old text.
    for (const Ref<Engine::Label>& label : m_RightTitleLabels) {
        if (label) label->SetText("");
    }
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global) return;
    const bool ownHome = global->GetMyTeamIndex() == static_cast<int>(HomeAway::HOME);
    // The decks are kept by own and opposing side but the statistics by home and away, so the side
    // is translated. If the own team plays away, ownHome is false, and asking for the enemy gives
    // home = true.
    const bool home = isEnemy ? !ownHome : ownHome;
    const CardList& deck = isEnemy ? global->TargetDeck() : global->MyDeck();
    const Ref<SceneObject> nameParent = m_NameGrid ? Ref<SceneObject>(&m_NameGrid->Object()) : nullptr;
    const auto recordParent = [this](size_t page) {
        return page < m_RecordGrids.size() && m_RecordGrids[page] ? Ref<SceneObject>(&m_RecordGrids[page]->Object())
                                                                  : Ref<SceneObject>();
    };
    if (m_IsDetailBatter) {
        // A pitcher view switches Content03 off, so the pages are switched on again before batters
        // are shown.
        for (const Ref<SceneObject>& page : m_DetailSwipeTransList) page->SetActive(true);
        if (m_LeftTitleLabel) m_LeftTitleLabel->SetText("守");
        for (size_t i = 0; i < m_RightTitleLabels.size() && i < 12; ++i) {
            if (m_RightTitleLabels[i])
                m_RightTitleLabels[i]->SetText(TextOfKey("RECORD_SHORT_F_" + Decimal(static_cast<int>(i))));
        }
        const std::vector<FielderStats> lines =
            (home ? m_FielderHomeStatuts : m_FielderAwayStatuts).value_or(std::vector<FielderStats>{});
        for (size_t i = 0; i < lines.size(); ++i) {
            const FielderStats& line = lines[i];
            const CardPtr card = GetUserCharaData(deck, line.UserCharaId);
            // Leaves out the whole line, name and records alike. The name grid and the record
            // grids therefore get the same number of rows in the same order and stay aligned.
            if (!card) continue;
            const bool isFinal = i + 1 == lines.size();
            if (const Ref<UIInGameResultNameItem> row =
                    UIItemBase::InstantiateItem<UIInGameResultNameItem>(nameParent, kNameItem)) {
                row->SetData(card->c ? card->c->name : std::string(), line.Position, isFinal, line.OrderChangeType);
            }
            const std::shared_ptr<PlayerInfo> player = global->GetPlayerData(card->id);
            // Columns used on each page; 5 + 5 + 2 make the twelve headings set above.
            static constexpr int kCounts[] = {5, 5, 2};
            for (int page = 0; page < 3; ++page) {
                if (const Ref<UIInGameResultRecordItem> row = UIItemBase::InstantiateItem<UIInGameResultRecordItem>(
                        recordParent(static_cast<size_t>(page)), kRecordItem)) {
                    row->SetData(GetParams(page, line, player), kCounts[page]);
                }
            }
        }
        AdjustWindow(static_cast<int>(lines.size()));
    } else {
        // Pitchers have ten values, five on each of two pages, so the third page is switched off.
        for (const Ref<SceneObject>& page : m_DetailSwipeTransList) {
            if (page->Name() == "Content03") page->SetActive(false);
        }
        if (m_LeftTitleLabel) m_LeftTitleLabel->SetText("勝");
        for (size_t i = 0; i < m_RightTitleLabels.size() && i < 10; ++i) {
            if (m_RightTitleLabels[i])
                m_RightTitleLabels[i]->SetText(TextOfKey("RECORD_SHORT_P_" + Decimal(static_cast<int>(i))));
        }
        const std::vector<PitcherStats> lines =
            (home ? m_PitcherHomeStatuts : m_PitcherAwayStatuts).value_or(std::vector<PitcherStats>{});
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        for (size_t i = 0; i < lines.size(); ++i) {
            const PitcherStats& line = lines[i];
            const CardPtr card = GetUserCharaData(deck, line.UserCharaId);
            if (!card) continue;
            const bool isFinal = i + 1 == lines.size();
            using Status = UIInGameResultNameItem::WinStatus;
            // The first matching status wins, in the order hold, save, win, loss. A line with Save
            // set shows the save even if its id is also the winner's. Without a decision the
            // optional is empty and equals no id, so nobody is marked by it.
            Status status = Status::None;
            if (line.Hold) {
                status = Status::Hold;
            } else if (line.Save) {
                status = Status::Save;
            } else if (book && book->WinPitcherId() == line.UserCharaId) {
                status = Status::Win;
            } else if (book && book->LosePitcherId() == line.UserCharaId) {
                status = Status::Lose;
            }
            if (const Ref<UIInGameResultNameItem> row =
                    UIItemBase::InstantiateItem<UIInGameResultNameItem>(nameParent, kNameItem)) {
                row->SetData(card->c ? card->c->name : std::string(), status, isFinal);
            }
            const std::shared_ptr<PlayerInfo> player = global->GetPlayerData(card->id);
            for (int page = 0; page < 2; ++page) {
                if (const Ref<UIInGameResultRecordItem> row = UIItemBase::InstantiateItem<UIInGameResultRecordItem>(
                        recordParent(static_cast<size_t>(page)), kRecordItem)) {
                    row->SetData(GetParams(page, line, player), 5);
                }
            }
        }
        AdjustWindow(static_cast<int>(lines.size()));
    }
    RepositionGrid();
}

// Returns five strings for every page, with empty ones where a page has fewer values or the page
// number is unknown, so the caller can read up to five without a size check.
std::vector<std::string> UIInGameResultDetail::GetParams(int page, const FielderStats& line,
                                                         const std::shared_ptr<PlayerInfo>& player) {
    std::vector<std::string> values(5);
    const CardPtr card = player ? player->Data() : nullptr;
    switch (page) {
        case 0: {
            // The average covers the card's record plus this match, while the other columns show
            // the match alone. With 30 hits in 100 at-bats on record and 2 in 4 today it is 32 /
            // 104, about 0.308. Without a record it is today's average, and without at-bats it is
            // 0.
            int hits = line.Hits;
            int atBats = line.AtBats;
            if (card && card->rr) {
                hits += card->rr->hits;
                atBats += card->rr->atBats;
            }
            const float average = atBats == 0 ? 0.0F : static_cast<float>(hits) / static_cast<float>(atBats);
            values = {LogicFormat::ToRateString(average), Decimal(line.AtBats), Decimal(line.Hits), Decimal(line.Rbi),
                      Decimal(line.HomeRuns)};
            break;
        }
        case 1:
            values = {Decimal(line.Runs), Decimal(line.FourBall), Decimal(line.SacrificeBunt), Decimal(line.Steal),
                      Decimal(line.StrikeOut)};
            break;
        case 2: values = {Decimal(line.DoublePlay), Decimal(line.Error), "", "", ""}; break;
        default: break;
    }
    return values;
}

std::vector<std::string> UIInGameResultDetail::GetParams(int page, const PitcherStats& line,
                                                         const std::shared_ptr<PlayerInfo>& player) {
    std::vector<std::string> values(5);
    const CardPtr card = player ? player->Data() : nullptr;
    if (page == 0) {
        // As with the batting average, outs and earned runs from the card's record are added to
        // the match's for the ERA only; the earned runs on page 1 are those of the match.
        int outs = line.OutCount;
        int er = line.Er;
        if (card && card->rr) {
            outs += card->rr->outCount;
            er += card->rr->earnedRun;
        }
        // The pitch count comes from the player's own statistics, not from the line, and shows 0
        // when the player or its statistics are absent.
        const std::shared_ptr<PlayerStats> stats = player ? player->Stats() : nullptr;
        values = {EraText(outs, er), LogicFormat::ToInningString(line.Inning()), Decimal(line.CompetitionBatter),
                  Decimal(stats ? stats->PitchingCount() : 0), Decimal(line.StrikeOut)};
    } else if (page == 1) {
        values = {Decimal(line.HitsAllowed), Decimal(line.HomerunAllowed), Decimal(line.FourballAllowed),
                  Decimal(line.RunsAllowed), Decimal(line.Er)};
    }
    return values;
}

// Fits the background and the drag area to the number of lines. The collider grows in both
// directions from its centre, so its offset moves down by half a row, 27, for each line: 10 lines
// give 115 - 270 = -155. The upper edge stays in place only while the 54 here equals
// ELEMENT_HEIGHT, so change them together.
void UIInGameResultDetail::AdjustWindow(int elementNum) {
    const int height = DEFAULT_HEIGHT + elementNum * ELEMENT_HEIGHT;
    if (m_BaseSprite) m_BaseSprite->SetHeight(height);
    if (m_DetailDragCollider) {
        m_DetailDragCollider->SetSize(Vector2(m_DetailDragCollider->Size().x, static_cast<float>(height - 235)));
        m_DetailDragCollider->SetOffset(Vector2(0, static_cast<float>(115 - (elementNum * 54) / 2)));
    }
}

void UIInGameResultDetail::RepositionGrid() {
    for (const Ref<Engine::Grid>& grid : m_RecordGrids) {
        if (grid) grid->Reposition();
    }
    if (m_NameGrid) m_NameGrid->Reposition();
}

// Destroys at once, as the refill and Reposition follow in the same click and would otherwise
// still count the old rows. The loop walks a copy of the child list, which destruction cannot
// alter.
void UIInGameResultDetail::ClearDetailGrid() {
    const auto clear = [](const Ref<Engine::Grid>& grid) {
        if (!grid) return;
        const std::vector<Ref<SceneObject>> children = grid->Object().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::DestroyImmediate(*it);
    };
    clear(m_NameGrid);
    for (const Ref<Engine::Grid>& grid : m_RecordGrids) clear(grid);
}

// Runs when the scroll view has centred a page, by swipe or by button, and brings the page number
// and arrows into line with it. An unknown name changes nothing.
void UIInGameResultDetail::HandleOnCenterCallback(Ref<SceneObject> page) {
    if (!page) return;
    const std::string& name = page->Name();
    if (name == "Content01") {
        m_NowPageIdx = 0;
        KuiTools::SetActive(m_LeftArrowObj, false);
        KuiTools::SetActive(m_RightArrowObj, true);
    } else if (name == "Content02") {
        m_NowPageIdx = 1;
        KuiTools::SetActive(m_LeftArrowObj, true);
        // The second page is the last one for pitchers, so only batters can go further right.
        KuiTools::SetActive(m_RightArrowObj, m_IsDetailBatter);
    } else if (name == "Content03") {
        m_NowPageIdx = 2;
        KuiTools::SetActive(m_LeftArrowObj, true);
        KuiTools::SetActive(m_RightArrowObj, false);
    }
}

void UIInGameResultDetail::OnClickPageRight() {
    const int last = m_IsDetailBatter ? 2 : 1;
    // The clamp makes a press at the end stay there: for pitchers on page 1, 2 is cut back to 1
    // and the same page is centred again. OnClickPageLeft does the same at 0.
    const int index = std::clamp(m_NowPageIdx + 1, 0, last);
    if (m_DetailScrollCenterOn && index < static_cast<int>(m_DetailSwipeTransList.size())) {
        m_DetailScrollCenterOn->CenterOn(m_DetailSwipeTransList[static_cast<size_t>(index)]);
    }
    m_NowPageIdx = index;
}

void UIInGameResultDetail::OnClickPageLeft() {
    const int last = m_IsDetailBatter ? 2 : 1;
    const int index = std::clamp(m_NowPageIdx - 1, 0, last);
    if (m_DetailScrollCenterOn && index < static_cast<int>(m_DetailSwipeTransList.size())) {
        m_DetailScrollCenterOn->CenterOn(m_DetailSwipeTransList[static_cast<size_t>(index)]);
    }
    m_NowPageIdx = index;
}

// Opens the batters' box score in place of the main page. The production and scoreboard panels are
// hidden while it is up; OnClickBackDetail shows them again.
void UIInGameResultDetail::OnClickFielder() {
    ClearDetailGrid();
    KuiTools::SetActive(m_MainObj, false);
    SetDetail(true);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->HideUI(InGameUI::UIType::Production);
        ui->HideUI(InGameUI::UIType::Scoreboard);
    }
}

void UIInGameResultDetail::OnClickPitcher() {
    ClearDetailGrid();
    KuiTools::SetActive(m_MainObj, false);
    SetDetail(false);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->HideUI(InGameUI::UIType::Production);
        ui->HideUI(InGameUI::UIType::Scoreboard);
    }
}

void UIInGameResultDetail::OnClickMy() {
    // A press on the side already shown returns here, which spares destroying and rebuilding the
    // same rows.
    if (!m_IsDetailEnemy) return;
    ClearDetailGrid();
    KuiTools::SetSpriteName(m_MyButtonSprite, Format(TEAM_FORMAT, "select"));
    KuiTools::SetSpriteName(m_EnemyButtonSprite, Format(TEAM_FORMAT, "noselect"));
    m_IsDetailEnemy = false;
    SetDetailInternal(false);
}

void UIInGameResultDetail::OnClickEnemy() {
    if (m_IsDetailEnemy) return;
    ClearDetailGrid();
    KuiTools::SetSpriteName(m_MyButtonSprite, Format(TEAM_FORMAT, "noselect"));
    KuiTools::SetSpriteName(m_EnemyButtonSprite, Format(TEAM_FORMAT, "select"));
    m_IsDetailEnemy = true;
    SetDetailInternal(true);
}

// Returns from the box score to the main page, not to the result screen. The rows stay in the
// hidden grids until the next opening clears them.
void UIInGameResultDetail::OnClickBackDetail() {
    KuiTools::SetActive(m_MainObj, true);
    if (m_BaseSprite) m_BaseSprite->Object().SetActive(false);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->ShowUI(InGameUI::UIType::Scoreboard);
        if (const Ref<UIScoreboard> board = ui->GetUIScoreboard())
            board->ChangeLayout(UIScoreboard::Layout::GameSetDetail);
        ui->ShowUI(InGameUI::UIType::Production);
    }
}

void UIInGameResultDetail::OnClickBackMain() {
    // Hidden before the callback runs, because the callback given by the result screen shows that
    // screen again. The callback is kept, not used up; the next Play replaces it.
    Hide();
    if (m_OnBack) m_OnBack();
}

}  // namespace Korvex
