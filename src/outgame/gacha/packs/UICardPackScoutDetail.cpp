/*
 * Pages through the user's limited openers ten rows at a time, fills each row, and runs a yes/no
 * dialog that sets an opener on a pack. In the list, Show and Hide frame one opening, while a
 * separate SetData call fills a page; the arrow handlers clear the rows and call SetData again.
 * Paging reads one cached snapshot, dropped when closing finishes. The dialog runs from Open
 * through a click handler to Close, and its shown flag and the request manager's waiting state
 * make it ignore clicks at other times.
 */
#include "src/outgame/gacha/packs/UICardPackScoutDetail.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/layout/Spring.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UICardPackScoutDetail)
REGISTER(UICardPackScoutDetailItem)
REGISTER(UICardPackSetConfirmDialog)

namespace {

// Where the list springs back to each time its rows are cleared, so a new page doesn't keep the
// old scroll offset.
const Vector3 kListStart(0, 100, 0);
constexpr float kSpringStrength = 13;

}  // namespace

// The list -----------------------------------------------------------------------------------------------------------

void UICardPackScoutDetail::Initialize() {
    m_DialogAnimHelper = Object().GetComponentInChildren<DialogAnimationHelper>(Inactive::Include);
    // Taken from the scroll view's own object; it stays null when no scroll view is wired.
    m_ScrollPanel = m_UIScroll ? m_UIScroll->Object().GetComponent<Engine::Panel>() : nullptr;
}

// Fetches the list on first use and keeps it, an empty result included, until the callback in Hide
// resets it. The pages of one opening thus come from the same snapshot. The returned reference
// dies with that reset, so don't hold it longer.
const std::vector<UserPackOpenerModel>& UICardPackScoutDetail::ScoutMen() {
    if (!m_ScoutMenCache) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
        m_ScoutMenCache = packs ? packs->GetLimitedOpener() : std::vector<UserPackOpenerModel>{};
    }
    return *m_ScoutMenCache;
}

// Rounds up with integer division, which truncates towards zero: 10 men give 9 / 10 + 1 = 1 page,
// 11 give 2, and none give -1 / 10 + 1 = 1. The result is at least 1, which the arrow handlers
// need because std::clamp requires its low bound not to exceed its high one.
int UICardPackScoutDetail::PageCount() {
    const int n = static_cast<int>(ScoutMen().size());
    return (n - 1) / PAGE_LIMIT + 1;
}

void UICardPackScoutDetail::Show() {
    // The returned value is kept so that Hide can hand it back to ForceArrowEnable.
    m_isTutorialArrowEnable = TutorialEventUIManager::ForceArrowDisable();
    KuiPanel::Show();
    if (m_DialogAnimHelper) m_DialogAnimHelper->Play(false, {});
    m_IsOpenDailog = true;
}

// The flag drops before the animation helper is used, so a second call does nothing until the next
// Show. Rows, cache and panel are released together in the callback, not at the click.
void UICardPackScoutDetail::Hide() {
    if (!m_IsOpenDailog) return;
    m_IsOpenDailog = false;
    const Action closed = Bind(this, [this] {
        ClearRows();
        m_ScoutMenCache.reset();
        KuiPanel::Hide();
        TutorialEventUIManager::ForceArrowEnable(m_isTutorialArrowEnable);
    });
    PlayBackOrCall(m_DialogAnimHelper, closed);
}

// Takes a zero-based page, shown to the user as page + 1. Old rows aren't removed here, so a page
// turn must run ClearRows first or the new rows join the old ones.
void UICardPackScoutDetail::SetData(int page) {
    const std::vector<UserPackOpenerModel>& men = ScoutMen();
    const int n = static_cast<int>(men.size());
    m_Page = page;
    KuiTools::SetLabelText(m_PageNowLabel, Format("{0}", page + 1));
    const int first = page * PAGE_LIMIT;
    // The last page can be short: with 23 men, page 2 starts at 20, and 23 < 30 leaves 3 rows. An
    // empty list on page 0 gives 0 rows.
    const int count = n < (page + 1) * PAGE_LIMIT ? n - first : PAGE_LIMIT;
    const Ref<SceneObject> list = m_UIScroll ? Ref<SceneObject>(&m_UIScroll->Object()) : nullptr;
    for (int i = first; i < first + count; ++i) {
        const Ref<UICardPackScoutDetailItem> row =
            UIItemBase::InstantiateItem<UICardPackScoutDetailItem>(list, kItemTemplate);
        if (row) row->SetData(men[static_cast<size_t>(i)].limitCount, men[static_cast<size_t>(i)].limitAt);
    }
    if (list) {
        if (const Ref<Engine::Grid> grid = list->GetComponent<Engine::Grid>()) grid->Reposition();
    }
    KuiTools::SetLabelText(m_PageMaxLabel, Format("{0}", PageCount()));
    UpdateArrows();
}

void UICardPackScoutDetail::UpdateArrows() {
    // With a single page, or no men at all, page 0 is both first and last, so both arrows are
    // hidden.
    KuiTools::SetActive(m_LeftArrowRootObj, m_Page != 0);
    KuiTools::SetActive(m_RightArrowRootObj, m_Page != PageCount() - 1);
}

void UICardPackScoutDetail::ClearRows() {
    if (!m_UIScroll) return;
    const Ref<SceneObject> list(&m_UIScroll->Object());
    for (const Ref<SceneObject>& child : list->Children()) Engine::Destroy(*child);
    if (const Ref<Engine::Grid> grid = list->GetComponent<Engine::Grid>()) grid->RequestReposition();
    Engine::Spring::Begin(list, kListStart, kSpringStrength);
}

void UICardPackScoutDetail::OnClickClose() {
    Hide();
}

void UICardPackScoutDetail::OnClickRight() {
    ClearRows();
    // The clamp keeps a click on the last page there: with 2 pages, page 1 asks for 2 and gets 1.
    // The rows are rebuilt even then.
    SetData(std::clamp(m_Page + 1, 0, PageCount() - 1));
}

void UICardPackScoutDetail::OnClickLeft() {
    ClearRows();
    SetData(std::clamp(m_Page - 1, 0, PageCount() - 1));
}

// A row --------------------------------------------------------------------------------------------------------------

void UICardPackScoutDetailItem::SetData(int count, int64_t limit) {
    KuiTools::SetLabelText(m_Namelabel, "限定スカウトマン");
    KuiTools::SetSpriteName(m_IconSprite, "cardpack_scout_scoutmanCard_02");
    // Without a TimeManager the current time counts as Unix second 0. Both times go through the
    // same local conversion before they are subtracted for the day label.
    const int64_t nowSeconds = TimeManager::IsValid() ? TimeManager::I()->unixTimestamp() : 0;
    const Engine::DateTime now = TimeManager::GetLocalUnixTime(nowSeconds);
    const Engine::DateTime end = TimeManager::GetLocalUnixTime(limit);
    KuiTools::SetLabelText(m_LimitDatelabel,
                           Format("使用期限:{0:D4}年{1:D2}月{2:D2}日{3:D2}時{4:D2}分{5:D2}秒まで", end.Year(),
                                  end.Month(), end.Day(), end.Hour(), end.Minute(), end.Second()));
    KuiTools::SetLabelText(m_LimitCountlabel, Format("{0}回", count));
    KuiTools::SetLabelText(m_Daylabel, Format("{0}日", (end - now).Days()));
    Object().SetActive(true);
}

// Setting a scout man on a pack ---------------------------------------------------------------------------------------

void UICardPackSetConfirmDialog::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
}

void UICardPackSetConfirmDialog::EnableButtons(bool enabled) {
    if (m_okButton) m_okButton->SetInteractable(enabled);
    if (m_noButton) m_noButton->SetInteractable(enabled);
}

void UICardPackSetConfirmDialog::Open(UserCardPackModel card, UserPackOpenerModel opener,
                                      Callback<void(bool)> onClose) {
    m_onClose = std::move(onClose);
    EnableButtons(true);
    const Ref<MessageManager> messages = MessageManager::IsValid() ? MessageManager::I() : nullptr;
    // Order number 0 marks the opener without a use limit, which gets the infinite text and the
    // first figure; other numbers show their remaining uses and the second figure.
    if (opener.orderNumber != 0) {
        if (messages)
            KuiTools::SetLabelText(m_limitCountLabel,
                                   messages->GetMessage(MessageId::CARDPACK_SCOUT_LIMIT, opener.limitCount));
        KuiTools::SetActive(m_scountMan0, false);
        KuiTools::SetActive(m_scountMan1, true);
    } else {
        if (messages)
            KuiTools::SetLabelText(m_limitCountLabel, messages->GetMessage(MessageId::CARDPACK_SCOUT_LIMIT_INFINITE));
        KuiTools::SetActive(m_scountMan0, true);
        KuiTools::SetActive(m_scountMan1, false);
    }
    if (const CardPackModel* pack = card.GetPackInfo()) {
        if (m_packTexture) m_packTexture->SetAssetBundle(pack->GetBundleName(), "pack");
        if (messages)
            KuiTools::SetLabelText(m_packNameLabel,
                                   messages->GetMessage(MessageId::CARDPACK_SCOUT_SET_SCOUTMAN, pack->name));
        KuiTools::SetLabelText(m_spPointLabel, Format("{0}sp", pack->openPoint));
    }
    // The card is moved only here, after its last use above. Both copies are what OnClickOk sends,
    // and Close empties them.
    m_card = std::move(card);
    m_opener = opener;
    Object().SetActive(true);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    m_isShow = true;
}

void UICardPackSetConfirmDialog::OnClickOk() {
    const Ref<CardPackRequestManager> requests = CardPackRequestManager::Ensure(Object());
    // A click counts only while the dialog is shown, holds both records and no other request is
    // waiting for its response.
    if (!requests || requests->IsWaitResponse() || !m_isShow || !m_card || !m_opener) return;
    // Both buttons go off before the request, and this class turns them on again only in the next
    // Open. Close(true) runs from the request's callback, not from the click.
    EnableButtons(false);
    requests->RequestPackSetPack(m_opener->orderNumber, m_card->id, Bind(this, [this] { Close(true); }));
}

void UICardPackSetConfirmDialog::OnClickClose() {
    // No is ignored while a response is pending, so the dialog can't report false for a request
    // already under way.
    if ((CardPackRequestManager::IsValid() && CardPackRequestManager::I()->IsWaitResponse()) || !m_isShow) return;
    EnableButtons(false);
    Close(false);
}

// Clears the shown flag and both records at once, so clicks during the closing animation are
// ignored. The owner hears the answer only in the callback.
void UICardPackSetConfirmDialog::Close(bool isSet) {
    m_isShow = false;
    m_card.reset();
    m_opener.reset();
    const Action closed = Bind(this, [this, isSet] {
        if (m_onClose) m_onClose(isSet);
    });
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

// Call it after Open, which turns both buttons on again.
void UICardPackSetConfirmDialog::DisableButtonForTutorial() {
    if (m_noButton) m_noButton->SetInteractable(false);
}

}  // namespace Korvex
