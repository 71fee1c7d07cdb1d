/*
 * Shows the edited deck before or after its changes, as five lists of player lines with the
 * changed players highlighted. ChangeTab stores the chosen side and calls Refresh, which sorts the
 * deck's positions into bench, starters, relievers and closers and takes the batters from the
 * lineup. Fill then writes each list into its grid, reusing the lines kept in m_Templates and
 * hiding the surplus. A line gets the player's place on both sides of the edit and works out for
 * itself whether he changed.
 */
#include "src/outgame/dugout/ui/popups/UIDugoutPopupOrderConfirm.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(DugoutOrderConfirmPlayer, UIDugoutPopupOrderConfirm, UIDugoutPopupOrderConfirm::TabObject)

namespace {

using Baseball::Position;

// These values index both m_Templates and the grid array in Fill, so the two orders have to stay
// the same.
enum List : size_t { Batters, Bench, Starters, Relievers, Closers };

// Both ends belong to the range.
bool Between(Position position, int first, int last) {
    const int value = static_cast<int>(position);
    return value >= first && value <= last;
}

}  // namespace

// A line

Ref<DugoutOrderConfirmPlayer> DugoutOrderConfirmPlayer::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    return resources ? resources->Instantiate<DugoutOrderConfirmPlayer>(kTemplate, parent) : nullptr;
}

// Reads the state back from the highlight object, so it reports what SetUserChara last drew; a
// line without that object never counts as changed.
bool DugoutOrderConfirmPlayer::IsChanged() const {
    return m_HighLightObj && m_HighLightObj->ActiveSelf();
}

void DugoutOrderConfirmPlayer::SetUserChara(const CardPtr& userChara, Position oldPosition, Position newPosition,
                                            int oldLineup, int newLineup) {
    Object().SetActive(true);
    if (m_PositionLabel && MessageManager::IsValid()) {
        m_PositionLabel->SetText(
            MessageManager::I()->GetMessage("POSITION_SHORT_" + std::to_string(static_cast<int>(newPosition))));
    }
    // The name's designed place is remembered on the first call, before the line below can move
    // it; later it could no longer be read from the label.
    if (m_NameLabel && !m_NameAtSlot) m_NameAtSlot = m_NameLabel->Object().LocalPosition();
    // Batting order counts from 1; 0 stands for a player outside it, who gets neither number nor
    // frame.
    const bool bats = newLineup >= 1;
    if (m_objPosition) m_objPosition->SetActive(bats);
    if (m_LineupSprite) m_LineupSprite->Object().SetActive(bats);
    if (m_LineupFrameSprite) m_LineupFrameSprite->Object().SetActive(bats);
    if (!bats) {
        if (m_NameLabel && m_transNoPosName) m_NameLabel->Object().SetLocalPosition(m_transNoPosName->LocalPosition());
    } else {
        // Lines are reused, so one that showed a player without a batting number must have its
        // name moved back.
        if (m_NameLabel && m_NameAtSlot) m_NameLabel->Object().SetLocalPosition(*m_NameAtSlot);
        if (m_LineupSprite)
            KuiTools::SetSpriteName(m_LineupSprite, "dugout_text_num_" + std::to_string(newLineup), true);
    }
    // A new position or a new batting order is enough. A batter who stays at his position but goes
    // from third to fifth is marked.
    const bool changed = newPosition != oldPosition || newLineup != oldLineup;
    // The two frames are switched in opposite ways, so the normal one is drawn for an unchanged
    // player and the other for a changed one.
    if (m_FrameSprite) m_FrameSprite->SetEnabled(!changed);
    if (m_ChangeFrameSprite) {
        m_ChangeFrameSprite->Object().SetActive(true);
        m_ChangeFrameSprite->SetEnabled(changed);
    }
    if (m_HighLightObj) m_HighLightObj->SetActive(changed);
    if (!userChara || !userChara->c) return;
    if (m_NameLabel) m_NameLabel->SetText(userChara->c->name);
    if (m_spriteRaritie)
        KuiTools::SetSpriteName(m_spriteRaritie, UIHelper::RarityIconString(userChara->c->rarity), true);
}

void DugoutOrderConfirmPlayer::Clear() {
    // The object is only hidden, so the line can be used again; SetUserChara shows it first thing.
    Object().SetActive(false);
}

// The popup

std::string UIDugoutPopupOrderConfirm::SoulDiffText(int diff) {
    // The plus has to be written out, while a negative number brings its own minus: 5 gives (+5)
    // and -3 gives (-3), each in its colour markup. Zero gives an empty text.
    if (diff > 0) return "[ff3333](+" + std::to_string(diff) + ")[-]";
    if (diff < 0) return "[2299ff](" + std::to_string(diff) + ")[-]";
    return {};
}

// Ascending by position value, with NONE last whatever its value: 103, NONE, 21 becomes 21, 103,
// NONE. Equal positions compare as neither smaller, as a sort needs, and keep their order.
void UIDugoutPopupOrderConfirm::SortByPosition(std::vector<DugoutPlayerInfo>& infos) {
    std::ranges::stable_sort(infos, [](const DugoutPlayerInfo& a, const DugoutPlayerInfo& b) {
        if (a.pos == b.pos) return false;
        if (a.pos == Position::NONE) return false;
        if (b.pos == Position::NONE) return true;
        return static_cast<int>(a.pos) < static_cast<int>(b.pos);
    });
}

void UIDugoutPopupOrderConfirm::Draw() {
    DugoutPopupPanel::Draw();
    // Drawing starts on the After side, even if the other tab was open last.
    ChangeTab(TabType::After);
}

void UIDugoutPopupOrderConfirm::ChangeTab(TabType tabType) {
    for (size_t i = 0; i < m_contentTab.size(); ++i) {
        const bool selected = static_cast<int>(i) == static_cast<int>(tabType);
        const TabObject& tab = m_contentTab[i];
        if (tab.defaultTab) tab.defaultTab->SetActive(!selected);
        if (tab.selectTab) tab.selectTab->SetActive(selected);
        // The open tab can't be pushed again, so a push always means a change.
        if (tab.button) tab.button->SetInteractable(!selected);
    }
    // Stored before the refill, so nothing called from Refresh still sees the previous tab.
    m_TabType = tabType;
    Refresh();
}

void UIDugoutPopupOrderConfirm::Refresh() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    if (!deck) return;
    if (m_labelSoulDiff) m_labelSoulDiff->SetText(SoulDiffText(deck->Soul() - deck->SoulOrigin()));
    if (m_OrderSoulChangingBefore) m_OrderSoulChangingBefore->SetText(std::to_string(deck->SoulOrigin()));
    if (m_OrderSoulChangingAfter) m_OrderSoulChangingAfter->SetText(std::to_string(deck->Soul()));

    // The lists are members and keep their content between calls; without clearing, a tab change
    // would append to the other side's players.
    m_playerInfos.clear();
    m_benchFielders.clear();
    m_starters.clear();
    m_relievers.clear();
    m_closers.clear();
    const bool before = IsShowOriginDeck();
    for (const auto& [position, id] : before ? deck->PositionMapOrigin() : deck->PositionMap()) {
        m_playerInfos.push_back({.pos = position, .userCharaId = id});
    }
    // Sorted before the split, so each group comes out in position order: starters at 103 and 101
    // are listed as 101, 103.
    SortByPosition(m_playerInfos);
    for (const DugoutPlayerInfo& info : m_playerInfos) {
        // Positions outside these groups are left out here; the batters come from the lineup
        // below, since their list follows batting order and not position.
        if (Between(info.pos, 101, 105)) {
            m_starters.push_back(info.userCharaId);
        } else if (Between(info.pos, 111, 115)) {
            m_relievers.push_back(info.userCharaId);
        } else if (info.pos == Position::CLOSER) {
            m_closers.push_back(info.userCharaId);
        } else if (Between(info.pos, 21, 26)) {
            m_benchFielders.push_back(info.userCharaId);
        }
    }
    const auto& side = before ? deck->LineupOrigin() : deck->Lineup();
    const std::vector<uint64_t> lineup(side.begin(), side.end());
    // The 1 numbers the lines from first in the order; the 0 in the other calls means no batting
    // number. An empty lineup slot still uses up its number: ids 11, 0, 13 put the last player
    // third.
    Fill(Batters, lineup, 1);
    Fill(Bench, m_benchFielders, 0);
    Fill(Starters, m_starters, 0);
    Fill(Relievers, m_relievers, 0);
    Fill(Closers, m_closers, 0);
}

void UIDugoutPopupOrderConfirm::Fill(size_t list, const std::vector<uint64_t>& ids, int firstOrder) {
    const std::array<Ref<Engine::Grid>, 5> grids{m_gridStamenFielder, m_gridBenchFielder, m_gridStarter, m_gridReliever,
                                                 m_gridCloser};
    const Ref<Engine::Grid>& grid = grids[list];
    if (!grid) return;
    // Taken by reference, because new lines are appended to it and must still be there at the next
    // refill.
    std::vector<Ref<DugoutOrderConfirmPlayer>>& lines = m_Templates[list];
    for (size_t i = 0; i < ids.size(); ++i) {
        AddDugoutOrderConfirmPlayer(i, lines, Ref<SceneObject>(grid->Object()), ids[i],
                                    firstOrder > 0 ? static_cast<int>(i) + firstOrder : 0);
    }
    // Lines beyond the list's length would show what they showed before.
    for (size_t i = ids.size(); i < lines.size(); ++i) {
        if (lines[i]) lines[i]->Clear();
    }
    // Done last, after lines have been added, shown or hidden.
    grid->Reposition();
}

void UIDugoutPopupOrderConfirm::AddDugoutOrderConfirmPlayer(size_t templateIndex,
                                                            std::vector<Ref<DugoutOrderConfirmPlayer>>& refTemplates,
                                                            Ref<SceneObject> parent, uint64_t userCharaId, int order) {
    // Adds one line at most, so the indexes have to come in ascending order from 0, as Fill passes
    // them. A failed instantiation still takes its place as null, which keeps the later indexes
    // right.
    if (templateIndex >= refTemplates.size()) refTemplates.push_back(DugoutOrderConfirmPlayer::Instantiate(parent));
    const Ref<DugoutOrderConfirmPlayer>& line = refTemplates[templateIndex];
    if (!line) return;
    const Ref<DugoutManager> manager = DugoutManager::I();
    // Used without a null check: Refresh has already returned if there is no manager or deck.
    const std::shared_ptr<DugoutDeck> deck = manager->CurrentDeck();
    const auto found = manager->UserCharaMap().find(userCharaId);
    // A slot that nobody holds, or a player the dugout does not know, leaves an empty line.
    if (userCharaId == 0 || found == manager->UserCharaMap().end()) {
        line->Clear();
        return;
    }
    // On the Before side the roles are turned round: the original place is the one shown, and the
    // current one is what it is compared with. For a batter moved from third to fifth, Before
    // shows 3 and After shows 5, and both are highlighted.
    if (IsShowOriginDeck()) {
        line->SetUserChara(found->second, deck->GetPosition(userCharaId), deck->GetOriginPosition(userCharaId),
                           deck->GetLineup(userCharaId), order);
    } else {
        line->SetUserChara(found->second, deck->GetOriginPosition(userCharaId), deck->GetPosition(userCharaId),
                           deck->GetOriginLineup(userCharaId), order);
    }
}

}  // namespace Korvex
