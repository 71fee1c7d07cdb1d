/*
 * Runs two popups that share one life cycle: Open stores the caller's callback, activates the
 * object, draws it and plays the opening animation, and Close passes a closure that runs the
 * callback to PlayBackOrCall. The deck popup rebuilds its lists from the target deck on each Draw
 * and keeps its row objects between draws. The purchase popup takes a press through a question
 * dialog to either the buy request or the currency shop. While a question or request is pending
 * its close button is disabled, and m_isShow makes both buttons' handlers ignore presses once
 * closing has begun.
 */
#include "src/outgame/dugout/ui/popups/UIDugoutTopPopups.h"

#include <algorithm>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/UIDugoutTop.h"
#include "src/outgame/dugout/ui/popups/UIDugoutPopupOrderConfirm.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"

namespace Korvex {

REGISTER(UIDugoutTopDeckInfo)
REGISTER(UIDugoutTopBuyDeck)

namespace {

using Baseball::Position;

// Both ends are included, so the role tests in Draw rely on the enum keeping the numbered places
// of one role next to each other and in order.
bool Between(Position position, Position first, Position last) {
    return position >= first && position <= last;
}

}  // namespace

void UIDugoutTopDeckInfo::Open(std::shared_ptr<DugoutDeck> deck, Action onClose) {
    m_targetDeck = std::move(deck);
    m_onClose = std::move(onClose);
    Object().SetActive(true);
    Draw();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

void UIDugoutTopDeckInfo::Close() {
    // The closure holds a Ref instead of a bare this and tests it before use, because the popup
    // may be gone by the time the closing animation has played.
    const Ref<UIDugoutTopDeckInfo> self(this);
    const auto closed = [self] {
        if (!self) return;
        if (self->m_onClose) self->m_onClose();
    };
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

void UIDugoutTopDeckInfo::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
}

void UIDugoutTopDeckInfo::Draw() {
    const std::shared_ptr<DugoutDeck>& deck = m_targetDeck;
    if (!deck) return;
    if (m_labelDeckName) m_labelDeckName->SetText(deck->Name);
    if (m_labelSoul) m_labelSoul->SetText(std::to_string(deck->Soul()));
    // Draw runs again after a rename, and these lists are appended to below; without the clearing,
    // a second Draw would list each member twice.
    m_playerInfos.clear();
    m_benchFielders.clear();
    m_starters.clear();
    m_relievers.clear();
    m_closers.clear();
    for (const auto& [position, id] : deck->PositionMap()) {
        m_playerInfos.push_back({static_cast<uint8_t>(position), id});
    }
    // Equal positions stay in their order; an empty place sorts after every other.
    std::ranges::stable_sort(m_playerInfos, [](const DugoutPlayerInfo& a, const DugoutPlayerInfo& b) {
        if (a.pos == b.pos) return false;
        // Testing a before b matters: two NONE entries then compare false both ways, as a strict
        // weak ordering requires. With the two tests swapped, each would claim to come before the
        // other.
        if (a.pos == static_cast<uint8_t>(Position::NONE)) return false;
        if (b.pos == static_cast<uint8_t>(Position::NONE)) return true;
        return a.pos < b.pos;
    });
    // The entries are already sorted, so each role list comes out in slot order, BENCH_FIELDER_1
    // ahead of BENCH_FIELDER_2 and so on. A fielding position or NONE matches no branch here; the
    // batters are taken from Lineup() below.
    for (const DugoutPlayerInfo& info : m_playerInfos) {
        const auto position = static_cast<Position>(info.pos);
        if (Between(position, Position::BENCH_FIELDER_1, Position::BENCH_FIELDER_6)) {
            m_benchFielders.push_back(info.userCharaId);
        } else if (Between(position, Position::STARTER_1, Position::STARTER_5)) {
            m_starters.push_back(info.userCharaId);
        } else if (Between(position, Position::RELIEVER_1, Position::RELIEVER_5)) {
            m_relievers.push_back(info.userCharaId);
        } else if (position == Position::CLOSER) {
            m_closers.push_back(info.userCharaId);
        }
    }
    // The row index counts from 0 and the batting slot from 1, so Lineup()[0] is shown as slot 1.
    // The other lists pass 0, which stands for no slot.
    for (size_t i = 0; i < deck->Lineup().size(); ++i) {
        AddDugoutOrderConfirmPlayer(i, m_stamenRows, m_gridStamenFielder, deck->Lineup()[i], static_cast<int>(i) + 1);
    }
    const auto fill = [this](std::vector<Ref<DugoutOrderConfirmPlayer>>& rows, const Ref<Engine::Grid>& grid,
                             const std::vector<uint64_t>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) AddDugoutOrderConfirmPlayer(i, rows, grid, ids[i], 0);
        if (grid) grid->Reposition();
    };
    // The batters are added outside the fill helper, so their grid is laid out here, once its rows
    // are in place.
    if (m_gridStamenFielder) m_gridStamenFielder->Reposition();
    fill(m_benchRows, m_gridBenchFielder, m_benchFielders);
    fill(m_starterRows, m_gridStarter, m_starters);
    fill(m_relieverRows, m_gridReliever, m_relievers);
    fill(m_closerRows, m_gridCloser, m_closers);
}

void UIDugoutTopDeckInfo::AddDugoutOrderConfirmPlayer(size_t index, std::vector<Ref<DugoutOrderConfirmPlayer>>& rows,
                                                      const Ref<Engine::Grid>& parent, uint64_t userCharaId,
                                                      int order) {
    // A row is made when the index passes the end of the list; later draws find it there and only
    // refill it. A new row takes the grid's layer, children included, so that it is drawn with the
    // rest of the popup.
    if (index >= rows.size()) {
        const Ref<DugoutOrderConfirmPlayer> row =
            DugoutOrderConfirmPlayer::Instantiate(parent ? Ref<SceneObject>(parent->Object()) : nullptr);
        if (!row) return;
        if (parent) row->Object().SetLayerRecursively(parent->Object().Layer());
        rows.push_back(row);
    }
    const Ref<DugoutOrderConfirmPlayer>& row = rows[index];
    if (!row || !DugoutManager::IsValid() || !m_targetDeck) return;
    const CardPtr player = DugoutManager::I()->UserCharaMap().Get(userCharaId);
    // An id that the player map does not hold leaves an empty line, so the rows after it keep
    // their places.
    if (!player) {
        row->Clear();
        return;
    }
    row->SetUserChara(player, m_targetDeck->GetPosition(userCharaId), m_targetDeck->GetOriginPosition(userCharaId),
                      m_targetDeck->GetLineup(userCharaId), order);
}

void UIDugoutTopDeckInfo::OnClickDeckName() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<UIDugoutTop> top = ui ? ui->Top() : nullptr;
    if (!top || !m_targetDeck) return;
    // The redraw brings the new name into the label; it also refills the lists, since Draw has no
    // narrower form.
    top->InputDeckName(m_targetDeck, Bind(this, [this] { Draw(); }));
}

void UIDugoutTopDeckInfo::OnClickClose() {
    Close();
}

void UIDugoutTopBuyDeck::Open(std::function<void(bool)> onClose) {
    m_onClose = std::move(onClose);
    Object().SetActive(true);
    // An earlier showing can have ended with a button disabled, as OnClickOk and OnClickClose both
    // do, so a reopened popup has to enable them again.
    EnableButtons(true);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    Draw();
    m_isShow = true;
}

void UIDugoutTopBuyDeck::Close(bool addTable) {
    // Cleared before the animation starts, so a press that arrives while the popup is closing is
    // dropped by the m_isShow tests.
    m_isShow = false;
    const Ref<UIDugoutTopBuyDeck> self(this);
    const auto closed = [self, addTable] {
        if (self && self->m_onClose) self->m_onClose(addTable);
    };
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

void UIDugoutTopBuyDeck::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
}

void UIDugoutTopBuyDeck::Draw() {
    const std::optional<int> price = DugoutManager::IsValid() ? DugoutManager::I()->DeckPrice() : std::nullopt;
    // With no manager or no price the label is left blank instead of showing 0, which would read
    // as a free deck.
    if (m_useDiamondCount) m_useDiamondCount->SetText(price ? std::to_string(*price) : std::string());
    const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    if (m_diamondCount) {
        m_diamondCount->SetText(Engine::Format("所持ミルテアジュエル　{0}", user ? user->gold : 0));
    }
}

void UIDugoutTopBuyDeck::EnableButtons(bool enabled) {
    if (m_okButton) m_okButton->SetInteractable(enabled);
    if (m_closeButton) m_closeButton->SetInteractable(enabled);
}

Ref<UIDialog> UIDugoutTopBuyDeck::Dialog() {
    // The question dialog is made on first use and kept for later ones. Its depth is taken from
    // the panel at that moment, one above it, so the question is drawn over the popup.
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(m_root ? m_root : Ref<SceneObject>(Object()));
        if (m_dialog) m_dialog->SetDepth((m_panel ? m_panel->Depth() : 0) + 1);
    }
    return m_dialog;
}

void UIDugoutTopBuyDeck::OnClickClose() {
    if (!m_isShow) return;
    // The popup is on its way out with "not bought", so the purchase button must not start a
    // request any more.
    if (m_okButton) m_okButton->SetInteractable(false);
    Close(false);
}

void UIDugoutTopBuyDeck::OnClickOk() {
    if (!m_isShow) return;
    // Closing is blocked until the question is answered; the paths below that keep the popup open
    // enable the buttons again.
    if (m_closeButton) m_closeButton->SetInteractable(false);
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) return;
    // Price and balance are read afresh at the press instead of being taken from the labels, which
    // show the values of the last Draw.
    const std::optional<int> price = DugoutManager::IsValid() ? DugoutManager::I()->DeckPrice() : std::nullopt;
    const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    const Ref<UIDugoutTopBuyDeck> self(this);
    // The exact price is enough: with a price of 50, a balance of 50 leads to the purchase
    // question and 49 to the shop question.
    if (price && user && user->gold >= *price) {
        dialog->Open("確認", "デッキを追加しますか？", UIDialog::Type::YesNo, [self](UIDialog::Result result) {
            if (!self) return;
            // The manager is tested again because the answer comes later than the press, and it
            // may have gone in between.
            if (result != UIDialog::Result::Yes || !DugoutManager::IsValid()) {
                self->EnableButtons(true);
                return;
            }
            // A refusal has been shown by the common handling; the popup stays open and can be closed or tried again.
            DugoutManager::I()->RequestBuyDeck(
                [self] {
                    // Closing with true is what tells the opener that a deck was added.
                    if (self) self->Close(true);
                },
                [self] {
                    if (self) self->EnableButtons(true);
                });
        });
        return;
    }
    dialog->Open("確認", "ミルテアジュエルが足りません。購入しますか？", UIDialog::Type::YesNo,
                 [self](UIDialog::Result result) {
                     if (!self) return;
                     if (result != UIDialog::Result::Yes) {
                         self->EnableButtons(true);
                         return;
                     }
                     self->m_diamondShopDialog = UIDiamondShopDialog::Instantiate(Ref<SceneObject>(self->Object()));
                     if (!self->m_diamondShopDialog) {
                         self->EnableButtons(true);
                         return;
                     }
                     self->m_diamondShopDialog->Object().ResetLocalTransform();
                     self->m_diamondShopDialog->Open([self] {
                         if (!self) return;
                         // The balance may have changed in the shop, so the labels are redrawn
                         // before the buttons come back. The purchase itself is not resumed; the
                         // user has to press again.
                         self->Draw();
                         self->EnableButtons(true);
                     });
                 });
}

}  // namespace Korvex
