/*
 * Fills a grid of icons with the players who may be sold, keeps the player's choice by card id and
 * shows two counting figures, the estimate and the user's money. BuildList creates the slots once
 * the collection exists, and RebuildList later fits the same slots to the current cards. A press
 * changes the choice, after which the estimate, the count, the sell button and the limit are all
 * brought up to date from it. The confirmation popup only displays what SetData gives it and
 * reports the answer as a dugout state.
 */
#include "src/outgame/dugout/ui/UIDugoutSellList.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/Utility.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(UIDugoutSellList, UIDugoutSellCheck)

namespace {

/// The estimate of a player by card rarity 1 to 4.
constexpr std::array<int, 4> kPreviewByRarity{200, 1500, 8000, 50000};
constexpr int kMaterialPreview = 10;
/// Slots beyond the box's capacity, for the deck members that the box counts apart.
constexpr int kExtraSlots = 25;
constexpr int kDialogDepth = DugoutPanel::DialogDepth + 1;

int64_t UserMoney() {
    // The conditional yields a temporary pointer when no manager exists; binding it to a const
    // reference keeps it alive to the end of the function.
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    return user ? user->money : 0;
}

template <class Id>
void PlaySe(Id id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

}  // namespace

int UIDugoutSellList::SellPreviewValue(const UserCharaDataModel& userChara) {
    // Materials are tested first, so a material of rarity 4 gives 10 and not 50,000.
    if (userChara.IsMaterial()) return kMaterialPreview;
    const int rarity = userChara.c ? userChara.c->rarity : 0;
    // Rarity 3 reads index 2 and gives 8,000. The range test also guards the array, since a card
    // without master data arrives here as rarity 0.
    return rarity >= 1 && rarity <= 4 ? kPreviewByRarity[static_cast<size_t>(rarity - 1)] : 0;
}

bool UIDugoutSellList::IsOffered(const UserCharaDataModel& userChara, bool selected) {
    // These two tests come before the chosen one, so being chosen does not keep a deck member or
    // the leader on offer.
    if (userChara.HasNomalCharaDeck() || userChara.leader) return false;
    if (selected) return true;
    const Ref<DugoutManager> manager = DugoutManager::I();
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    // A manager that does not exist skips its own test and does not hide the player.
    return !(manager && manager->IsUseChara(userChara.id)) && !(icons && icons->IsFilteredIcon(&userChara));
}

void UIDugoutSellList::OnStart() {
    DugoutPanel::OnStart();
    if (m_GoldLabel) m_GoldLabel->SetText("0");
    if (m_UserGoldLabel) m_UserGoldLabel->SetText(Utility::FormatNumber(UserMoney()));
    // BuildList and RebuildList return early while there is no collection, so this has to come
    // before either can fill the list.
    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
        m_Collection = registry->InstantiateCollection(m_CollectionParent, DugoutUI::OrderMode::Sell);
    }
}

void UIDugoutSellList::Draw() {
    DugoutPanel::Draw();
    if (m_PlayerList) m_PlayerList->Draw(false);
    DrawCounts();
    if (const Ref<DugoutManager> manager = DugoutManager::I(); manager && m_Collection) {
        manager->SetUserCharaSortlist(m_Collection, {});
    }
    if (m_Button) m_Button->SetInteractable(!m_UseSelectIconDic.empty());
    // The estimate goes first because it stores the figure shown so far in m_SellGoldSum, from
    // which the money count then works out its start.
    UpdateSellGoldParam();
    UpdateUserGoldParam();
}

void UIDugoutSellList::DrawCounts() {
    if (m_Collection && m_Collection->Count()) {
        m_Collection->Count()->DrawUseLimitCount(static_cast<int>(m_UseSelectIconDic.size()), kSelectLimit);
    }
}

void UIDugoutSellList::SetupSlot(const Ref<DugoutPlayerIconContainer>& icon, const CardPtr& player, bool build) {
    // An empty slot that now receives a real card needs the full setup, just as in the first
    // build; a slot that already has a player is only updated. The player must not be null, as it
    // is read without a test.
    if (build || (icon->UserChara() == nullptr && player->c && player->c->id != 0)) {
        icon->SetupIcon(player, Baseball::Position::NONE, false, true, DugoutPlayerIcon::Mode::Default);
    } else {
        icon->UpdateIcon(player, Baseball::Position::NONE, false);
    }
    // The badges are set after either branch, so a slot taken over by another player does not keep
    // the former one's marks.
    icon->ShowIconDetailButton(false);
    icon->ShowIconLock(true);
    icon->ShowIconLeader(true);
    icon->ShowRest(true);
    icon->ShowIconNew(DugoutManager::IsNewUserChara(player->id));
}

void UIDugoutSellList::BuildList() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!registry || !manager || !m_Collection) return;
    const CardList players = DugoutManager::HeldCards();
    // One slot for each player, so that slot i keeps player i even when the box is full and the decks come on top.
    const size_t count =
        std::max(players.size(), static_cast<size_t>(std::max(0, manager->MaxCapacity()) + kExtraSlots));
    // With a capacity of 100, 110 players give 125 slots, and 140 players give 140.
    m_Icons.clear();
    for (size_t i = 0; i < count; ++i) {
        const Ref<DugoutPlayerIconContainer> icon = registry->InstantiateLazyIcon(m_Collection->GridTransform());
        if (!icon) continue;
        m_Icons.push_back(icon);
        // A player who is not offered still takes up his slot, which is left without a setup;
        // RebuildList can fill it later through the same index.
        if (i < players.size() && IsOffered(*players[i], false)) SetupSlot(icon, players[i], true);
    }
    m_Collection->SetActive(true);
    m_Collection->SetMaxCount(kCollectionMaxCount);
    m_Collection->SetInitialized();
}

void UIDugoutSellList::RebuildList() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    if (!m_Collection) return;
    const CardList players = DugoutManager::HeldCards();
    // Players received since the first build get slots of their own.
    while (registry && m_Icons.size() < players.size()) {
        const Ref<DugoutPlayerIconContainer> icon = registry->InstantiateLazyIcon(m_Collection->GridTransform());
        // Without this exit the loop would never end, as the list does not grow when no icon can
        // be made.
        if (!icon) break;
        m_Icons.push_back(icon);
    }
    for (size_t i = 0; i < m_Icons.size(); ++i) {
        const Ref<DugoutPlayerIconContainer>& icon = m_Icons[i];
        if (!icon) continue;
        // Slots past the end of the list get no player and are emptied below, which is how the
        // grid shrinks after a sale.
        const CardPtr player = i < players.size() ? players[i] : nullptr;
        if (!player || player->HasNomalCharaDeck()) {
            icon->RemoveIcon();
            continue;
        }
        // The choice is looked up by card id and not by slot, as the list may have moved on since
        // the press.
        const bool selected = m_UseSelectIconDic.Find(player->id) != nullptr;
        if (!IsOffered(*player, selected)) {
            icon->RemoveIcon();
            icon->ShowIconNew(DugoutManager::IsNewUserChara(player->id));
            icon->ShowIconDetailButton(false);
            continue;
        }
        SetupSlot(icon, player, false);
        // Takes the mark off a slot whose present player is not among the chosen.
        if (icon->UseSelectFlag() && !selected) icon->SetIconUseSelect(false);
    }
    // Runs after the marks are settled, because it tells chosen from unchosen icons by them.
    ApplyLimit();
    m_Collection->Reposition(true);
}

void UIDugoutSellList::ApplyLimit() {
    // With 30 chosen the other icons are disabled, and with 29 they are enabled again. Chosen
    // icons are passed over, so that they can still be released at the limit.
    const bool full = static_cast<int>(m_UseSelectIconDic.size()) >= kSelectLimit;
    for (const Ref<DugoutPlayerIconContainer>& icon : m_Icons) {
        if (icon && !icon->UseSelectFlag()) icon->SetIconDisabled(full);
    }
}

void UIDugoutSellList::OnPushPlayerButton(Ref<DugoutPlayerIconContainer> icon) {
    if (m_IsDisableCheck || !icon || !icon->UserChara()) return;
    const CardPtr player = icon->UserChara();
    // Releasing is handled before the lock is looked at, so a player who was locked after being
    // chosen can still be taken out.
    if (icon->UseSelectFlag()) {
        icon->SetIconUseSelect(false);
        m_UseSelectIconDic.erase(player->id);
        PlaySe(SoundId::UISE::Cancel);
    } else if (player->lock) {
        if (const Ref<UIDialog> dialog = Dialog(); dialog && MessageManager::IsValid()) {
            const Ref<MessageManager> texts = MessageManager::I();
            // Only the id is captured, so the answer does not depend on the icon still showing the
            // same player.
            const uint64_t id = player->id;
            // A press on a locked player never chooses him. A Yes sends the lock request and,
            // through its callback, marks the player lists dirty; choosing him takes another
            // press.
            dialog->Open(texts->GetMessage(MessageId::ORDER_LOCK), texts->GetMessage(MessageId::ORDER_UNLOCK_CONFIRM),
                         UIDialog::Type::YesNo, [id](UIDialog::Result result) {
                             if (result != UIDialog::Result::Yes) return;
                             if (const Ref<DugoutManager> manager = DugoutManager::I()) {
                                 manager->RequestLock(id, [] { DugoutPlayerList::SetDirtyAll(); }, {});
                             }
                         });
        }
    } else {
        icon->SetIconUseSelect(true);
        m_UseSelectIconDic[player->id] = icon;
        PlaySe(SoundId::UISE::Button1);
    }
    // These updates run for the locked case too, where the choice is unchanged and the estimate
    // counts to the figure it already has.
    UpdateSellGoldParam();
    DrawCounts();
    if (m_Button) m_Button->SetInteractable(!m_UseSelectIconDic.empty());
    icon->WithInScrollView();
    ApplyLimit();
}

int64_t UIDugoutSellList::SellGoldSum() const {
    int64_t sum = 0;
    for (const auto& [id, icon] : m_UseSelectIconDic) {
        // An entry whose icon has no player adds nothing. A rarity 2 player, a rarity 4 player and
        // a material together make 1,500 + 50,000 + 10 = 51,510.
        if (icon && icon->UserChara()) sum += SellPreviewValue(*icon->UserChara());
    }
    return sum;
}

void UIDugoutSellList::UpdateSellGoldParam() {
    // The running count is finished before a new one starts, so that two tweens do not write
    // m_TmpGold and the label at once.
    m_SellGoldTween.Complete();
    // Keeps the estimate as last counted, before the new target replaces it; UpdateUserGoldParam
    // uses it as the amount just earned.
    m_SellGoldSum = m_TmpGold;
    const int64_t target = SellGoldSum();
    m_SellGoldTween = Engine::Tweens::FromTo<int64_t>(Bind(this,
                                                           [this](int64_t value) {
                                                               m_TmpGold = value;
                                                               if (m_GoldLabel) {
                                                                   m_GoldLabel->SetText(Utility::FormatNumber(value));
                                                               }
                                                           }),
                                                      m_TmpGold, target, kCountSeconds)
                          .SetEase(Engine::Ease::Linear);
}

void UIDugoutSellList::UpdateUserGoldParam() {
    m_GoldTween.Complete();
    const int64_t money = UserMoney();
    // The count starts below the present money by the estimate last shown. With 108,200 now and an
    // estimate of 8,200, the label runs from 100,000 up to 108,200 while the estimate falls to its
    // new target.
    m_TmpUserGold = money - m_SellGoldSum;
    m_GoldTween = Engine::Tweens::FromTo<int64_t>(Bind(this,
                                                       [this](int64_t value) {
                                                           m_TmpUserGold = value;
                                                           if (m_UserGoldLabel) {
                                                               m_UserGoldLabel->SetText(Utility::FormatNumber(value));
                                                           }
                                                       }),
                                                  m_TmpUserGold, money, kCountSeconds)
                      .SetEase(Engine::Ease::Linear)
                      .OnComplete(Bind(this, [this] {
                          // Reads the money again at the end, so a change during the count still
                          // shows in the final figure.
                          if (m_UserGoldLabel) m_UserGoldLabel->SetText(Utility::FormatNumber(UserMoney()));
                      }));
}

CardList UIDugoutSellList::GetSelectCharaList() const {
    CardList list;
    for (const auto& [id, icon] : m_UseSelectIconDic) {
        if (icon && icon->UserChara()) list.push_back(icon->UserChara());
    }
    return list;
}

std::vector<uint64_t> UIDugoutSellList::GetSelectCharaIds() const {
    std::vector<uint64_t> ids;
    // Takes the keys alone, without looking at the icons, so it can hold an id that
    // GetSelectCharaList leaves out because the icon has no player.
    for (const auto& [id, icon] : m_UseSelectIconDic) ids.push_back(id);
    return ids;
}

void UIDugoutSellList::ClearSelectCharaList() {
    // The labels and the counted values are left alone here, so the next Draw can count down from
    // the last estimate.
    m_UseSelectIconDic.clear();
    for (const Ref<DugoutPlayerIconContainer>& icon : m_Icons) {
        if (!icon) continue;
        icon->SetIconUseSelect(false);
        icon->SetIconDisabled(false);
    }
}

void UIDugoutSellList::Hide() {
    DugoutPanel::Hide();
    // The choice does not outlive the panel's display: each showing after this begins with none
    // chosen and no icon disabled by the limit.
    ClearSelectCharaList();
}

Ref<UIDialog> UIDugoutSellList::Dialog() {
    // Made on first use and kept. If the creation fails the member stays null, so the caller has
    // to test the result, and the next call tries again.
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) m_dialog->SetDepth(kDialogDepth);
    }
    return m_dialog;
}

// The confirmation

void UIDugoutSellCheck::SetData(const Data& data, Action onClose) {
    SetDepth(kDepth);
    if (m_RarityWarningLabel) m_RarityWarningLabel->SetActive(data.IsWarning);
    if (m_GoldLabel) m_GoldLabel->SetText(std::to_string(data.Money));
    // Replaces the callback of the previous opening; it is kept until the next SetData.
    m_OnClose = std::move(onClose);
}

void UIDugoutSellCheck::OnPushYes() {
    DugoutUI::FinishState(DugoutDirector::State::SellExecute);
}

void UIDugoutSellCheck::OnPushNo() {
    DugoutUI::FinishState(DugoutDirector::State::Back);
}

void UIDugoutSellCheck::Hide() {
    // Runs on every Hide, whichever button led to it, and before the base hides the popup. The
    // callback therefore learns only that the popup closes; the answer itself travels through
    // FinishState.
    if (m_OnClose) m_OnClose();
    DugoutPopupPanel::Hide();
}

}  // namespace Korvex
