/*
 * Loads one page of presents at a time into a fixed set of rows and sends accept requests for one
 * present or for the page's bulk-acceptable ones. A successful accept runs as a chain of
 * callbacks: SendPresentAcceptRequest, OnAccepted, the result message, BuildPresentations, the
 * queued presentations one after another, then FinishAccept. m_isSendPresentAcceptRequest stays
 * set over that whole chain, so each step has to pass control on even when its dialog or view
 * cannot be made. The chain looks accepted ids up in the page loaded before it, which is why its
 * own reload comes last.
 */
#include "src/outgame/common/profile/UIUserPresentDialog.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/outgame/common/profile/UIUserExperience.h"
#include "src/outgame/common/profile/UIUserPresentItem.h"
#include "src/outgame/common/shop/UIItemShop.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/gacha/UICardPackPresentAccept.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIUserPresentDialog)

namespace {

constexpr int kSlideCapacity = 20;

// The key is handed over twice: to look the message up, and as the text that stands in when there
// is none.
template <class... Args>
std::string Text(std::string_view key, const Args&... args) {
    return MessageOr(key, key, args...);
}

/// The error's text, with its number where errors show one.
template <class... Args>
std::string ErrorText(Network::ErrorCode code, const Args&... args) {
    return MessageOr(code, "", args...);
}

void PlaySound(SoundId::UISE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

// Returned by value, so the pack data stays alive while the caller uses it. Null without a
// GlobalDataManager.
std::shared_ptr<UserCardPackData> PackData() {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetUserCardPackData() : nullptr;
}

}  // namespace

// Returns null without a ResourceManager or when the template cannot be made; only the second case
// is logged. The local transform is reset so that the box sits at its parent's origin, unrotated
// and unscaled, whatever the template holds.
Ref<UIUserPresentDialog> UIUserPresentDialog::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    // Made under its parent at once: the list lays itself out where it first lives.
    const Ref<UIUserPresentDialog> box =
        ResourceManager::I()->Instantiate<UIUserPresentDialog>(IO::Category::UI, kTemplate, parent);
    if (!box) {
        Engine::Log::Error(std::string("the present box's template is missing: ") + kTemplate);
        return nullptr;
    }
    box->Object().SetLocalPosition(Vector3::Zero);
    box->Object().SetLocalRotation(Quaternion::Identity);
    box->Object().SetLocalScale({1, 1, 1});
    return box;
}

// Packs, scout points and scoutmen are never accepted in bulk, whatever their flag says, because
// OnPushGet puts a question or a refusal before each of them. For other types the present's own
// flag decides, so a boost item with bulkAcceptFlag set can go out in a batch.
bool UIUserPresentDialog::IsBulkAccept(const UserPresentModel& model) {
    switch (model.type) {
        case PresentType::CARD_PACK:
        case PresentType::SCOUT_POINT:
        case PresentType::PRESENT_CARD_PACK:
        case PresentType::SCOUTMAN: return false;
        default: return model.bulkAcceptFlag;
    }
}

// The count that is parsed along with the id is dropped. If the parser writes no id the result is
// 0, which does not match kPackPlusOne.
uint64_t UIUserPresentDialog::ItemIdOf(const UserPresentModel& model) {
    uint64_t id = 0;
    int count = 0;
    UIUserIncentiveItem::IncentiveStringToIdNum(model.params, id, count);
    return id;
}

// Builds the rows once; FillRows later only refills or hides them. Row i sits i row heights below
// the first, so row 3 is at y = -3 * Height, and its button reports the same i that indexes
// m_userPresentModel.
void UIUserPresentDialog::Initialize() {
    m_uiListAnimationHelper = std::make_unique<UIListAnimationHelper>(kSlideCapacity);
    const Ref<SceneObject> list = m_scrollView ? Ref<SceneObject>(m_scrollView->Object()) : ManualRoot();
    for (int i = 0; i < PageItemMax; ++i) {
        if (!ResourceManager::IsValid()) break;
        const Ref<UIUserPresentItem> row =
            ResourceManager::I()->Instantiate<UIUserPresentItem>(IO::Category::UI, UIUserPresentItem::kTemplate, list);
        // A row that cannot be made leaves its slot null instead of moving the later rows up, so
        // that row and present indices still agree. FillRows and OnPushGet test for the null.
        if (!row) continue;
        row->Object().SetLocalPosition({0, -UIUserPresentItem::Height * static_cast<float>(i), 0});
        row->SetOnPushGet(Bind(this, [this, i] { OnPushGet(i); }));
        row->Object().SetActive(false);
        m_presentItem[static_cast<size_t>(i)] = row;
    }
    KuiPanel::SetDepth(kPanelDepth);
    // The list goes one step above the box and the message dialog two: with the box at 2001 they
    // get 2002 and 2003.
    if (m_scrollPanel) m_scrollPanel->SetDepth(Depth() + 1);
}

// A page accept that was tapped but not yet picked up by OnUpdate counts as busy too, so the close
// button cannot cut it off.
bool UIUserPresentDialog::IsBusy() const {
    return m_currentPresentEvent || !m_presentEventList.empty() || m_isRequesting || m_isRequestPageAllGet ||
           m_isSendPresentAcceptRequest;
}

// Makes the message dialog at its first use and then shares it between refusals, questions and
// results. Both depths are set from the current Depth(), which keeps the dialog above the list
// even if the box was moved since Initialize. Callers must handle null.
Ref<UIDialog> UIUserPresentDialog::Dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) m_dialog->Object().ResetLocalTransform();
        if (m_scrollPanel) m_scrollPanel->SetDepth(Depth() + 1);
        if (m_dialog) m_dialog->SetDepth(Depth() + 2);
    }
    return m_dialog;
}

// Without a dialog onClosed runs at once. OnAccepted depends on this: if the callback were
// dropped, FinishAccept would never run and further accepts would stay blocked.
void UIUserPresentDialog::OpenMessage(const std::string& message, SoundId::UISE popup, Action onClosed) {
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) {
        if (onClosed) onClosed();
        return;
    }
    dialog->SetPopupSe(popup);
    dialog->Open("", message, UIDialog::Type::Ok, [onClosed](UIDialog::Result) {
        if (onClosed) onClosed();
    });
}

// Opening, closing and the pages.

void UIUserPresentDialog::Open(Action onClose) {
    m_onClose = std::move(onClose);
    m_nowPageIndex = 0;
    Object().SetActive(true);
    // What depends on the server's answer is held back until the first page is here: the empty
    // mark, both arrows and the bulk button.
    KuiTools::SetActive(m_emptyIndicator, false);
    KuiTools::SetActive(m_arrowLeft, false);
    KuiTools::SetActive(m_arrowRight, false);
    if (m_pageAllGetButton) m_pageAllGetButton->SetInteractable(false);
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    // Show() and the opening animation wait for the page, with the connecting screen up meanwhile.
    // On an error this callback is not run; SendPresentListRequest calls Close instead, which
    // takes the connecting screen down itself.
    SendPresentListRequest(Bind(this, [this] {
        if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
        Show();
        if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
        FillRows();
    }));
    m_IsDialogOpen = true;
}

// The open flag makes a repeated call do nothing, so m_onClose runs at most once for each Open. It
// runs before the closing animation starts, not after it ends; Hide() waits for the animation, or
// follows at once when there is no helper.
void UIUserPresentDialog::Close() {
    if (!m_IsDialogOpen) return;
    m_IsDialogOpen = false;
    if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
    if (m_onClose) m_onClose();
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, Bind(this, [this] { Hide(); }));
    } else {
        Hide();
    }
}

// Only the button respects IsBusy. Close itself does not test it, so a failed list request can
// still shut the box.
void UIUserPresentDialog::OnPushClose() {
    if (IsBusy()) return;
    Close();
}

// Asks for the page at m_nowPageIndex and refreshes the labels, arrows, empty mark and bulk button
// from the answer. The rows are left to onComplete, which is skipped when the answer has an error;
// the box then closes.
void UIUserPresentDialog::SendPresentListRequest(Action onComplete) {
    m_isRequesting = true;
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<PresentListResponse>(
        PresentListRequest{.page = m_nowPageIndex},
        Bind(this, [this, onComplete](std::shared_ptr<PresentListResponse> response) {
            if (response->HasError()) {
                m_isRequesting = false;
                Close();
                return;
            }
            m_isRequesting = false;
            m_userPresentModel = response->userPresents;
            KuiTools::SetActive(m_emptyIndicator, response->userPresentNum == 0);
            KuiTools::SetLabelText(m_possessionLabel, Format("{0}", response->userPresentNum));
            // At least one page is assumed, so an empty box reads as page 1 of 1.
            m_maxPage = std::max<uint32_t>(response->pageNumMax, 1);
            KuiTools::SetLabelText(m_pageLabel, Format("{0}", m_nowPageIndex + 1));
            KuiTools::SetLabelText(m_pageCountLabel, Format("{0}", m_maxPage));
            KuiTools::SetActive(m_arrowLeft, m_nowPageIndex > 0);
            // The index counts from 0 and m_maxPage from 1. At index 2 of 3 pages the label reads
            // 3, the left arrow shows, and 3 < 3 is false, so the right arrow is hidden.
            KuiTools::SetActive(m_arrowRight, m_nowPageIndex + 1 < m_maxPage);
            if (m_pageAllGetButton) {
                // One bulk-acceptable present is enough to enable the button; AcceptPage leaves
                // the others out.
                m_pageAllGetButton->SetInteractable(std::ranges::any_of(m_userPresentModel, &IsBulkAccept));
            }
            if (onComplete) onComplete();
        }));
}

// Puts present i into row i and switches off the rows past the end of the page: with 4 presents,
// rows 0 to 3 are filled and 4 to 9 hidden. Only filled rows join the slide-in. The animation
// helper is used without a null test, so Initialize must have run.
void UIUserPresentDialog::FillRows() {
    m_uiListAnimationHelper->Clear(true);
    for (size_t i = 0; i < m_presentItem.size(); ++i) {
        const Ref<UIUserPresentItem>& row = m_presentItem[i];
        if (!row) continue;
        if (i < m_userPresentModel.size()) {
            row->SetData(m_userPresentModel[i]);
            m_uiListAnimationHelper->Add(Ref<SceneObject>(row->Object()));
        } else {
            row->Object().SetActive(false);
        }
    }
    m_uiListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Fast);
    if (m_scrollView) m_scrollView->ResetPosition();
}

// Used for page changes and after accepts. Unlike Open it shows no connecting screen and plays no
// opening animation, but an error still closes the box.
void UIUserPresentDialog::Reload() {
    SendPresentListRequest(Bind(this, &UIUserPresentDialog::FillRows));
}

void UIUserPresentDialog::OnPushArrowLeft() {
    // The index is unsigned, so a step down from 0 would wrap round to the largest uint32_t.
    if (m_nowPageIndex == 0) return;
    --m_nowPageIndex;
    Reload();
}

void UIUserPresentDialog::OnPushArrowRight() {
    if (m_nowPageIndex + 1 >= m_maxPage) return;
    ++m_nowPageIndex;
    Reload();
}

// Accepting.

void UIUserPresentDialog::OnPushGet(int index) {
    // A present goes one of three ways: refused with an Ok message, asked about with Yes and No,
    // or accepted at once when the switch below sets neither text.
    if (m_isSendPresentAcceptRequest) return;
    if (index < 0 || static_cast<size_t>(index) >= m_userPresentModel.size()) return;
    // Copied, not referenced: accept may run only after the dialog is answered, and the list can
    // be replaced by then.
    const UserPresentModel present = m_userPresentModel[static_cast<size_t>(index)];
    const Ref<UIUserPresentItem> row = m_presentItem[static_cast<size_t>(index)];
    // Disabled against a second tap. A refusal, a No and a missing dialog turn the button on
    // again; after a Yes it is left to the page reload.
    if (row) row->SetButtonEnabled(false);
    const Action reenable = Bind(this, [row] {
        if (row) row->SetButtonEnabled(true);
    });
    const Action accept = Bind(this, [this, present] { SendPresentAcceptRequest({present.id}, present.type, false); });

    std::optional<std::string> refusal;
    std::optional<std::string> question;
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    const std::shared_ptr<UserCardPackData> packs = PackData();
    switch (present.type) {
        case PresentType::ITEM:
            if (ItemIdOf(present) == kPackPlusOne) {
                // A boost is refused only when one is already in use and marked as not
                // purchasable. With no boost in use, or no user record, the user is asked instead.
                const bool unbuyable = user && user->usingBoostItemData && user->usingBoostItemData->purchasable == 0;
                if (unbuyable) {
                    refusal = Text("USER_PRESENT_ACCEPT_ERROR_BOOST");
                } else {
                    question = Text("USER_PRESENT_ACCEPT_CONFIRM_BOOST");
                }
            }
            break;
        case PresentType::CARD_PACK:
            if (packs && packs->IsPackMax()) {
                refusal = Text("USER_PRESENT_ACCEPT_ERROR_CARD_PACK");
            } else {
                question = Text("USER_PRESENT_ACCEPT_CONFIRM_CARD_PACK");
            }
            break;
        case PresentType::SCOUT_POINT:
            // Missing pack data counts as having no opener and refuses the present, whereas for
            // CARD_PACK it leads to the question.
            if (!packs || !packs->HasCardSetOpener()) {
                refusal = Text("USER_PRESENT_ACCEPT_ERROR_SCOUT_POINT");
            } else {
                question = Text("USER_PRESENT_ACCEPT_CONFIRM_SCOUT_POINT");
            }
            break;
        case PresentType::PRESENT_CARD_PACK: question = Text("USER_PRESENT_ACCEPT_CONFIRM_PRESENT_PACK"); break;
        case PresentType::SCOUTMAN: question = Text("USER_PRESENT_ACCEPT_CONFIRM_SCOUTMAN"); break;
        default: break;
    }
    if (!refusal && !question) {
        accept();
        return;
    }
    PlaySound(SoundId::UISE::Button2);
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) {
        reenable();
        return;
    }
    if (refusal) {
        dialog->SetPopupSe(SoundId::UISE::Alert);
        dialog->Open("", *refusal, UIDialog::Type::Ok, [reenable](UIDialog::Result) { reenable(); });
        return;
    }
    dialog->SetPopupSe(SoundId::UISE::None);
    dialog->Open("", *question, UIDialog::Type::YesNo, [accept, reenable](UIDialog::Result result) {
        if (result == UIDialog::Result::Yes) {
            accept();
        } else {
            reenable();
        }
    });
}

void UIUserPresentDialog::OnPushPageAllGet() {
    if (m_isSendPresentAcceptRequest) return;
    // The tap is only noted here. OnUpdate acts on it once no list request or presentation is
    // under way, so a tap during a page load applies to the page that arrives.
    m_isRequestPageAllGet = true;
}

void UIUserPresentDialog::OnUpdate() {
    if (m_isRequestPageAllGet && !m_currentPresentEvent && m_presentEventList.empty() && !m_isRequesting &&
        !m_isSendPresentAcceptRequest) {
        AcceptPage();
    }
    // Starts a waiting presentation whenever none is playing. BuildPresentations normally starts
    // the first one itself, and this finds nothing to do then.
    if (!m_currentPresentEvent && !m_presentEventList.empty()) PlayNextPresentation();
}

void UIUserPresentDialog::AcceptPage() {
    // Cleared before the early returns, so a tap on an empty page or behind an open dialog is
    // dropped and not tried again at each update.
    m_isRequestPageAllGet = false;
    if (m_userPresentModel.empty() || (m_dialog && m_dialog->IsShow())) return;
    std::vector<uint64_t> ids;
    for (const UserPresentModel& present : m_userPresentModel) {
        if (IsBulkAccept(present)) ids.push_back(present.id);
    }
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) return;
    if (ids.empty()) {
        dialog->SetPopupSe(SoundId::UISE::Alert);
        dialog->Open("", Text("USER_PRESENT_ALL_GET_NONE", 0), UIDialog::Type::Ok, Bind(this, [this](UIDialog::Result) {
                         if (m_dialog) m_dialog->SetPopupSe(SoundId::UISE::None);
                     }));
        return;
    }
    dialog->SetPopupSe(SoundId::UISE::None);
    // Tells the user what stays behind: of 10 presents with 7 acceptable in bulk, the question
    // names 7 and 3; if all 10 are, it names just 10.
    const size_t left = m_userPresentModel.size() - ids.size();
    const std::string question =
        left == 0 ? Text("USER_PRESENT_DIALOG_1", ids.size()) : Text("USER_PRESENT_DIALOG_3", ids.size(), left);
    const PresentType firstType = m_userPresentModel.front().type;
    dialog->Open("", question, UIDialog::Type::YesNo, Bind(this, [this, ids, firstType](UIDialog::Result result) {
                     if (result == UIDialog::Result::Yes) SendPresentAcceptRequest(ids, firstType, true);
                 }));
}

// Marks the accept as under way until FinishAccept, or until an answer with an error. The ids are
// kept in m_sentIds because ResultMessage needs them when the server accepted none.
void UIUserPresentDialog::SendPresentAcceptRequest(std::vector<uint64_t> ids, PresentType firstType,
                                                   bool bulkAcceptFlag) {
    m_IsFirstUseBoost = false;
    if (m_isSendPresentAcceptRequest) return;
    m_isSendPresentAcceptRequest = true;
    // Counted before ids is moved into the request.
    const size_t sent = ids.size();
    m_sentIds = ids;
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<AcceptPresentResponse>(
        AcceptPresentRequest{.ids = std::move(ids), .bulkAcceptFlag = bulkAcceptFlag},
        Bind(this, [this, sent, firstType](std::shared_ptr<AcceptPresentResponse> response) {
            OnAccepted(std::move(response), sent, firstType);
        }));
}

// The pointer leads into m_userPresentModel, so it must not be kept past the next list answer,
// which replaces that vector. Null when the id is not on the loaded page.
const UserPresentModel* UIUserPresentDialog::FindOnPage(uint64_t id) const {
    const auto found = std::ranges::find(m_userPresentModel, id, &UserPresentModel::id);
    return found != m_userPresentModel.end() ? &*found : nullptr;
}

// Compares how many presents were accepted with how many were sent, and sets the popup sound on
// each path. Sent 3 and accepted 3 gives the success text with 3; sent 5 and accepted 3 gives the
// partial-accept error with 3; accepted 0 gives an error chosen by type when a single present was
// sent.
std::string UIUserPresentDialog::ResultMessage(const AcceptPresentResponse& response, size_t sentCount,
                                               PresentType firstType, SoundId::UISE& popup) const {
    const size_t accepted = response.acceptedIds.size();
    if (accepted == 0) {
        popup = SoundId::UISE::Alert;
        if (sentCount != 1) return ErrorText(Network::ErrorCode::USER_PRESENT_ACCEPT_FORMAT2);
        if (firstType == PresentType::CHARA) return ErrorText(Network::ErrorCode::USER_PRESENT_ACCEPT_FORMAT1);
        if (firstType == PresentType::ITEM && response.user && response.user->usingBoostItemData) {
            // Nothing was accepted, so the present is found through the id that was sent. With a
            // boost already in use, a refused boost item gets its own text instead of the general
            // error.
            const UserPresentModel* present = m_sentIds.empty() ? nullptr : FindOnPage(m_sentIds.front());
            if (present && ItemIdOf(*present) == kPackPlusOne) return Text("USER_PRESENT_ACCEPT_ERROR_BOOST2");
        }
        return ErrorText(Network::ErrorCode::USER_PRESENT_ACCEPT_FORMAT2);
    }
    if (accepted == sentCount) {
        popup = SoundId::UISE::Popup2;
        if (accepted == 1) {
            // The name comes from the page loaded before the accept. If the present is not found
            // there, a fixed text without a name is used.
            const UserPresentModel* present = FindOnPage(response.acceptedIds.front());
            return present ? Text("USER_PRESENT_DIALOG_4", present->name) : "プレゼントを受け取りました";
        }
        return Text("USER_PRESENT_DIALOG_2", accepted);
    }
    popup = SoundId::UISE::Alert;
    return ErrorText(Network::ErrorCode::USER_PRESENT_ACCEPT_FORMAT3, accepted);
}

void UIUserPresentDialog::OnAccepted(std::shared_ptr<AcceptPresentResponse> response, size_t sentCount,
                                     PresentType firstType) {
    // A failed accept shows no message here: the lock is released and the page is loaded again, so
    // the rows match what the server still holds.
    if (response->HasError()) {
        m_isSendPresentAcceptRequest = false;
        Reload();
        return;
    }
    const Ref<GlobalDataManager> data = GlobalDataManager::IsValid() ? GlobalDataManager::I() : nullptr;
    // The record before is kept whole: the holder's is replaced by the answer's.
    const std::shared_ptr<UserModel> before = data ? data->User() : nullptr;
    const std::shared_ptr<UserModel> after = response->user;
    // Judged from the record before the accept, since the new one may already contain the boost
    // just received. It is also true when there was no earlier record.
    m_IsFirstUseBoost = !before || !before->usingBoostItemData;
    if (data && after) data->SetUser(after);
    if (data) data->SetItem(response->userItems);

    // Accepting can empty the last page, so the index is pulled back before the reload. With 21
    // presents left the last page is (21 - 1) / 10 = 2, with 20 it is 1. Zero is handled apart
    // because 0 - 1 would not give a usable page.
    const uint32_t lastPage = response->userPresentNum == 0 ? 0 : (response->userPresentNum - 1) / PageItemMax;
    if (m_nowPageIndex > lastPage) m_nowPageIndex = lastPage;

    SoundId::UISE popup = SoundId::UISE::None;
    const std::string message = ResultMessage(*response, sentCount, firstType, popup);
    if (DugoutManager::IsValid()) DugoutManager::I()->ApplyUserCharaFromPresentToDugout(response->userCharaDatas);

    // The response is captured as a shared pointer so that it outlives this call: the
    // presentations are built only after the user has closed the message.
    OpenMessage(message, popup, Bind(this, [this, response, before, after] {
                    BuildPresentations(*response, Bind(this, [this, before, after] { FinishAccept(before, after); }));
                }));
}

// Turns the answer into a queue of events, played in the order they are pushed here. Each event
// copies the lists it needs, so it does not depend on the response afterwards. With nothing to
// show, finalStep runs straight away.
void UIUserPresentDialog::BuildPresentations(const AcceptPresentResponse& response, Action finalStep) {
    if (!response.charaPackResults.empty()) {
        m_presentEventList.push_back({.type = PresentEventType::PresentPack,
                                      .cardPacks = response.cardPacks,
                                      .charaPackResults = response.charaPackResults});
    }
    if (!response.addCardPacks.empty()) {
        m_presentEventList.push_back({.type = PresentEventType::GetPack,
                                      .addCardPacks = response.addCardPacks,
                                      .userPackOpeners = response.userPackOpeners});
    }
    // A GetPack event already carries the openers, so scoutmen get an event of their own only when
    // no pack came with them. One pack and one opener make one GetPack; one opener alone makes one
    // ScoutmanGet.
    if (response.addCardPacks.empty() && !response.userPackOpeners.empty()) {
        m_presentEventList.push_back(
            {.type = PresentEventType::ScoutmanGet, .userPackOpeners = response.userPackOpeners});
    }
    // Both are required: points without a listed pack, or packs without points, add no event.
    if (!response.userCardPacks.empty() && response.sp > 0) {
        m_presentEventList.push_back(
            {.type = PresentEventType::SpGet, .getSpPoint = response.sp, .userCardPacks = response.userCardPacks});
    }
    // The answer gives only ids, so the type and item are read from the page as it was before the
    // accept. This also finds a boost that was accepted in a batch.
    const bool boostAccepted = std::ranges::any_of(response.acceptedIds, [this](uint64_t id) {
        const UserPresentModel* present = FindOnPage(id);
        return present && present->type == PresentType::ITEM && ItemIdOf(*present) == kPackPlusOne;
    });
    if (boostAccepted && response.user && response.user->usingBoostItemData) {
        m_presentEventList.push_back({.type = PresentEventType::BoostItem});
    }
    if (m_presentEventList.empty()) {
        if (finalStep) finalStep();
        return;
    }
    // The closing event carries finalStep, which puts it after the last presentation has ended.
    m_presentEventList.push_back({.type = PresentEventType::End, .onComplete = std::move(finalStep)});
    PlayNextPresentation();
}

// One view is made at first use and shared by the pack, scoutman and scout-point events, then
// closed by the End event. Null when it cannot be made.
Ref<UICardPackPresentAccept> UIUserPresentDialog::PackAccept() {
    if (!m_cardPackPresentAccept) {
        m_cardPackPresentAccept =
            UICardPackPresentAccept::Instantiate(Ref<SceneObject>(Object()), Depth() + kPackAcceptDepthStep);
    }
    return m_cardPackPresentAccept;
}

// Takes one event off the queue and hands it to its view together with a callback to
// OnPresentationEnded, which comes back here for the next. A case returns once a view has taken
// over; a break means that no view could be made.
void UIUserPresentDialog::PlayNextPresentation() {
    if (m_currentPresentEvent || m_presentEventList.empty()) return;
    // The event is kept in the member because the views are given its lists and because a set
    // value blocks a second start. The reference below is valid only until the reset.
    m_currentPresentEvent = std::move(m_presentEventList.front());
    m_presentEventList.pop_front();
    const PresentEvent& event = *m_currentPresentEvent;
    const Action ended = Bind(this, &UIUserPresentDialog::OnPresentationEnded);
    switch (event.type) {
        case PresentEventType::PresentPack:
            if (const Ref<UICardPackPresentAccept> view = PackAccept()) {
                view->OpenPresentPack(event.cardPacks, event.charaPackResults, ended);
                return;
            }
            break;
        case PresentEventType::GetPack:
            if (const Ref<UICardPackPresentAccept> view = PackAccept()) {
                view->PackGet(event.addCardPacks, event.userPackOpeners, ended);
                return;
            }
            break;
        case PresentEventType::ScoutmanGet:
            if (const Ref<UICardPackPresentAccept> view = PackAccept()) {
                view->PlayGetAtachScout(event.userPackOpeners, ended);
                return;
            }
            break;
        case PresentEventType::SpGet:
            if (const Ref<UICardPackPresentAccept> view = PackAccept()) {
                view->PlaySpGet(event.userCardPacks, event.getSpPoint, ended);
                return;
            }
            break;
        case PresentEventType::BoostItem:
            if (!m_itemShop) {
                m_itemShop = UIItemShop::Instantiate(Ref<SceneObject>(Object()));
                if (m_itemShop) m_itemShop->SetDepth(Depth() + kItemShopDepthStep);
            }
            if (m_itemShop) {
                m_itemShop->SetupEffect(kPackPlusOne, m_IsFirstUseBoost, ended);
                return;
            }
            break;
        case PresentEventType::End: {
            if (m_cardPackPresentAccept) m_cardPackPresentAccept->Close();
            // Copied before the reset, which destroys the event that holds it. The reset comes
            // before the call so that the box no longer counts as playing when FinishAccept runs.
            const Action finalStep = event.onComplete;
            m_currentPresentEvent.reset();
            if (finalStep) finalStep();
            return;
        }
    }
    // A presentation that cannot be shown here ends at once.
    OnPresentationEnded();
}

// The reset has to come first, since PlayNextPresentation returns at once while an event is
// current.
void UIUserPresentDialog::OnPresentationEnded() {
    m_currentPresentEvent.reset();
    PlayNextPresentation();
}

// Last step of an accept: releases the lock, then either loads the page again or leaves that to
// the experience panel's callback.
void UIUserPresentDialog::FinishAccept(std::shared_ptr<UserModel> before, std::shared_ptr<UserModel> after) {
    m_isSendPresentAcceptRequest = false;
    // Only a real gain is played: from 120 to 150 the panel opens, from 150 to 150 the page is
    // simply loaded again. A missing record on either side counts as no gain.
    if (!before || !after || before->experience >= after->experience) {
        Reload();
        return;
    }
    if (!m_userExperience) m_userExperience = UIUserExperience::Instantiate(Ref<SceneObject>(Object()));
    if (!m_userExperience) {
        Reload();
        return;
    }
    // The panel is shown at every use: it plays over the box and its OK reloads the page.
    m_userExperience->SetDepth(Depth() + kPackAcceptDepthStep);
    m_userExperience->Show();
    m_userExperience->Play(*before, *after, Bind(this, &UIUserPresentDialog::Reload));
}

}  // namespace Korvex
