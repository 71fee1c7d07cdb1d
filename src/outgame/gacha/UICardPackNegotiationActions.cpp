// What the scouting screen does on its own: it opens the ready packs, keeps the slot scroll and the player carousel
// in place, moves the carousel on by itself, and answers its buttons.

#include <algorithm>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/gacha/CardPackOpenManager.h"
#include "src/outgame/gacha/UICardPackNegotiation.h"
#include "src/outgame/gacha/packs/UICardPackNegotiationItem.h"
#include "src/outgame/gacha/packs/UICardPackScoutAddDialog.h"
#include "src/outgame/gacha/packs/UICardPackScoutDetail.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

namespace {

constexpr int kDetailDepth = 199;
constexpr int kScoutDetailStep = 100;
// Upper bound on the order numbers that OnClickAddMulti hands to the dialog in one go.
constexpr size_t kMaxMultiAdd = 10;

// The instance is asked for only after IsValid, so the call does nothing when there is no tutorial
// manager.
void Resume() {
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
}

}  // namespace

// Ready packs --------------------------------------------------------------------------------------------------------

void UICardPackNegotiation::OpenCardPack(Action onComplete) {
    // Opens at most one pack per call. OpeningRoutine calls this again after each opening, so the
    // two form a loop that ends when no held pack with an opener has restPoint below 1. With two
    // such packs the third call finds none and runs onComplete, which is therefore passed along
    // unchanged through the whole chain.
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    const UserPackOpenerModel* ready = nullptr;
    if (packs) {
        for (const UserCardPackModel& pack : packs->UserCardPacks()) {
            const UserPackOpenerModel* opener = packs->GetUserPackOpener(pack);
            // A pack without an opener is passed over even at zero points, because the request
            // below needs the opener's order number.
            if (opener && pack.restPoint < 1) {
                ready = opener;
                break;
            }
        }
    }
    const Ref<CardPackRequestManager> requests = CardPackRequestManager::Ensure(Object());
    // The end of the chain, and also the way out when no request manager can be had. The input
    // mask is lifted before onComplete runs, and not between two openings.
    if (!ready || !requests) {
        KuiTools::SetActive(m_inputMaskPanel, false);
        if (onComplete) onComplete();
        return;
    }
    requests->RequestPackOpenPack(
        ready->orderNumber, Bind(this, [this, onComplete](const CardPackModel& kind, const DrawCharaGachaModel& result,
                                                          const std::vector<UserPackOpenerModel>&) {
            const Ref<CardPackOpenManager> opening = CardPackOpenManager::Create(kind, result, false, false, false);
            // The wait for the opening spans many frames, so it runs as a routine. If no opening
            // could be created, a null object is passed and the routine goes straight on to the
            // next pack.
            StartRoutine(OpeningRoutine(opening ? Ref<SceneObject>(&opening->Object()) : nullptr, onComplete));
        }));
}

// Waits for the opening to end, removes it, redraws the slots and looks for the next ready pack.
Routine UICardPackNegotiation::OpeningRoutine(Ref<SceneObject> opening, Action onComplete) {
    const Ref<CardPackOpenManager> sequence = opening ? opening->GetComponent<CardPackOpenManager>() : nullptr;
    while (sequence && !sequence->isEnd()) co_await NextFrame();
    // Destroyed before OpenCardPack is called again, since that call may lead to another opening
    // object.
    if (opening) Engine::Destroy(*opening);
    SetupCardPack();
    OpenCardPack(onComplete);
}

// The slot scroll and the carousel -----------------------------------------------------------------------------------

void UICardPackNegotiation::PackScrollCenterOn(Ref<SceneObject> centeredObject) {
    const int max = UserCardPackData::PackMaxNum();
    // Counts the places in use: the allowed slots plus one more, but no more than there are roots.
    // With a maximum of 5 and at least 6 roots, a is 6; centring index 4 or 5 is then sent back to
    // index 3. With fewer than three places there is no index to send it to, and the scroll is
    // left alone.
    const int a = std::min(max + 1, static_cast<int>(m_packRoot.size()));
    const auto found = std::ranges::find(m_packRoot, centeredObject);
    // An object that is not one of the slot roots is ignored.
    if (found == m_packRoot.end() || !m_packScrollCenterOnChild) return;
    const int i = static_cast<int>(found - m_packRoot.begin());
    // The last two places never stand in the middle: the scroll keeps the slots on the screen.
    if (i >= a - 2 && a - 3 >= 0) m_packScrollCenterOnChild->CenterOn(m_packRoot[static_cast<size_t>(a - 3)]);
}

void UICardPackNegotiation::DropCenterOn(Ref<SceneObject> centeredObject) {
    const Ref<UICardPackDropInfo> info = centeredObject ? centeredObject->GetComponent<UICardPackDropInfo>() : nullptr;
    // An object without drop info leaves the previous centre in place, so the arrows keep a valid
    // starting point.
    if (info && info != m_centerDropInfo) m_centerDropInfo = info;
    // Each centring restarts the countdown, so a player who has just moved the carousel gets the
    // full pause before it moves by itself.
    m_cardPackMoveTiming = Time::Scaled() + kAutoMoveSeconds;
}

// Only asks the scroll to move; m_centerDropInfo is not touched here but in DropCenterOn.
void UICardPackNegotiation::SetDropCenterOn(Ref<SceneObject> transform) {
    if (m_dropCenterOnChild) m_dropCenterOnChild->CenterOn(std::move(transform));
}

bool UICardPackNegotiation::IsMovableLeft() const {
    // Also false while nothing is centred, in which case the left arrow goes to the last entry.
    return m_centerDropInfo && m_centerDropInfo->Index() > 0;
}

bool UICardPackNegotiation::IsMovableRight() const {
    // The size is cast to int before 1 is taken off, so an empty carousel gives -1 and not a huge
    // unsigned number.
    return m_centerDropInfo && m_centerDropInfo->Index() < static_cast<int>(m_uiCardPackDropInfo.size()) - 1;
}

void UICardPackNegotiation::CenterDropOnIndex(int index) {
    // Callers rely on this check: with an empty carousel the left arrow asks for index -1 and the
    // right arrow for 0, and both end here.
    if (index < 0 || index >= static_cast<int>(m_uiCardPackDropInfo.size())) return;
    const Ref<UICardPackDropInfo>& info = m_uiCardPackDropInfo[static_cast<size_t>(index)];
    if (info && m_dropCenterOnChild) m_dropCenterOnChild->CenterOn(Ref<SceneObject>(&info->Object()));
}

// Steps back by one and wraps at the start: with 8 entries, index 0 leads to index 7.
void UICardPackNegotiation::OnClickLeftArrow() {
    if (IsMovableLeft()) {
        CenterDropOnIndex(m_centerDropInfo->Index() - 1);
    } else {
        CenterDropOnIndex(static_cast<int>(m_uiCardPackDropInfo.size()) - 1);
    }
    m_cardPackMoveTiming = Time::Scaled() + kAutoMoveSeconds;
}

// Steps on by one and wraps from the last entry to index 0. The automatic move uses it too, so the
// carousel runs round without end.
void UICardPackNegotiation::OnClickRightArrow() {
    if (IsMovableRight()) {
        CenterDropOnIndex(m_centerDropInfo->Index() + 1);
    } else {
        CenterDropOnIndex(0);
    }
    m_cardPackMoveTiming = Time::Scaled() + kAutoMoveSeconds;
}

Routine UICardPackNegotiation::AutoMoveCardPackDrop() {
    m_cardPackMoveTiming = Time::Scaled() + kAutoMoveSeconds;
    // The routine ends by itself once the screen is no longer shown, so it has to be started after
    // m_isShow is set.
    while (m_isShow) {
        // OnClickRightArrow pushes the deadline forward, which is what keeps this to one step per
        // interval and not one per frame.
        if (Time::Scaled() > m_cardPackMoveTiming) OnClickRightArrow();
        co_await NextFrame();
    }
}

void UICardPackNegotiation::OnCkickDetail(int index) {
    const bool arrow = TutorialEventUIManager::ForceArrowDisable();
    const Ref<UICharaDetail> detail = UICharaDetail::Instantiate(Ref<SceneObject>(&Object()));
    // The scaled time never exceeds infinity, so the automatic move rests until a finite deadline
    // is written again, as the closing callback below does.
    m_cardPackMoveTiming = std::numeric_limits<float>::infinity();
    if (!detail || index < 0 || index >= static_cast<int>(m_uiCardPackDropInfo.size())) return;
    const Ref<UICardPackDropInfo>& info = m_uiCardPackDropInfo[static_cast<size_t>(index)];
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->isHideUserCharaParam = true;
    setting->isShowCaptain = false;
    setting->depth = kDetailDepth;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    detail->Setup(info ? info->UserCharaDataModel() : nullptr, setting,
                  Bind(this,
                       [this, arrow] {
                           TutorialEventUIManager::ForceArrowEnable(arrow);
                           m_cardPackMoveTiming = Time::Scaled() + kAutoMoveSeconds;
                       }),
                  std::make_shared<CardList>(data ? data->GachaCabinets() : CardList{}), {});
}

// Purchases ----------------------------------------------------------------------------------------------------------

void UICardPackNegotiation::OnClickAddPack() {
    if (!m_isShow) return;
    const bool arrow = TutorialEventUIManager::ForceArrowDisable();
    const Ref<UICardPackAddPackDialog> dialog = addPackDialog();
    if (!dialog) return;
    dialog->Open(Bind(this, [this, arrow](bool added) {
        // The slots are redrawn only after a real purchase; the arrow state saved above is put
        // back either way.
        if (added) SetupCardPack();
        TutorialEventUIManager::ForceArrowEnable(arrow);
    }));
}

void UICardPackNegotiation::OnClickAddScout(int packId) {
    if (!m_isShow) return;
    // No opener left to add means the limit is reached, so the player gets a message in place of
    // the dialog.
    if (!m_nextAddOpener) {
        if (const Ref<UIManager> ui = UIManager::I()) {
            ui->ShowErrorDialog("", MessageManager::I()->GetMessage(MessageId::CARDPACK_SCOUTMAN_MAX),
                                UIDialog::Type::Ok, [](UIDialog::Result) {});
        }
        return;
    }
    // The dialog takes a list of order numbers because OnClickAddMulti uses it as well; here the
    // list holds one.
    const std::vector<int> numbers{m_nextAddOpener->orderNumber};
    const Ref<UICardPackScoutAddDialog> dialog = scoutAddDialog();
    if (!dialog) return;
    const Action reset = Bind(this, &UICardPackNegotiation::SetupCardPack);
    if (m_isTutorial) {
        Resume();
        dialog->Open(numbers,
                     Bind(this,
                          [this](bool added) {
                              // The tutorial step counts as done even when nothing was added, so
                              // later clicks take the ordinary branch.
                              m_isTutorial = false;
                              m_isTutorialFinished = true;
                              if (added) SetupCardPack();
                          }),
                     false, true, reset, packId);
        return;
    }
    const bool arrow = TutorialEventUIManager::ForceArrowDisable();
    dialog->Open(numbers,
                 Bind(this,
                      [this, arrow](bool added) {
                          if (added) SetupCardPack();
                          TutorialEventUIManager::ForceArrowEnable(arrow);
                      }),
                 false, false, reset, 0);
}

void UICardPackNegotiation::OnClickAddMulti() {
    if (!m_isShow) return;
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    std::vector<int> numbers;
    if (packs) {
        for (const UserPackOpenerModel& opener : packs->GetEmptyOpener()) {
            // Keeps the first openers in the order the data give them: of 12 empty ones, the first
            // 10 are offered. Without pack data the list stays empty and the dialog is still
            // opened with it.
            if (numbers.size() >= kMaxMultiAdd) break;
            numbers.push_back(opener.orderNumber);
        }
    }
    const Ref<UICardPackScoutAddDialog> dialog = scoutAddDialog();
    if (!dialog) return;
    if (m_isTutorial) {
        Resume();
        dialog->Open(numbers,
                     Bind(this,
                          [this](bool added) {
                              m_isTutorial = false;
                              m_isTutorialFinished = true;
                              if (added) SetupCardPack();
                          }),
                     true, true, Bind(this, &UICardPackNegotiation::SetupCardPack), 0);
        return;
    }
    const bool arrow = TutorialEventUIManager::ForceArrowDisable();
    dialog->Open(numbers,
                 Bind(this,
                      [this, arrow](bool added) {
                          if (added) SetupCardPack();
                          TutorialEventUIManager::ForceArrowEnable(arrow);
                      }),
                 true, false, {}, 0);
}

// Lists and pages ----------------------------------------------------------------------------------------------------

void UICardPackNegotiation::OnClickScoutDetail() {
    const Ref<UICardPackScoutDetail> detail = m_UIScoutDetail();
    if (!detail) return;
    detail->SetData(0);
    detail->Show();
    // Both depths are relative to this screen's panel: at panel depth 20 the detail gets 120 and
    // its scroll panel 121, which keeps the list above its own background.
    detail->SetDepth(PanelDepth() + kScoutDetailStep);
    if (detail->ScrollPanel()) detail->ScrollPanel()->SetDepth(PanelDepth() + kScoutDetailStep + 1);
}

void UICardPackNegotiation::OnClickCharaList() {
    if (const Ref<UIWebViewDialog> web = WebViewDialog())
        web->OpenCharaList(Bind(this, &UICardPackNegotiation::CloseWebView));
}

void UICardPackNegotiation::CloseWebView() {
    // Runs as the page's own close callback, so it only raises a flag and destroys nothing during
    // the call.
    m_DestroyWebView = true;
}

void UICardPackNegotiation::OnClickCloseDummyButton() {
    // While a tutorial manager exists, the tap is ignored until the ScoutDescEnd step is cleared.
    if (TutorialEventManager::IsValid() && !TutorialEventManager::I()->IsTutorialClear(TutorialId::ScoutDescEnd)) {
        return;
    }
    // Goes through the scout button of the footer or header, whose owner also holds the closing of
    // this screen. The search stops at the first match so that only one button is triggered;
    // within one root the footer comes before the header, and if neither exists nothing happens.
    for (const Ref<SceneObject>& root : TransformExtension::FindRootObject()) {
        if (const Ref<UIGlobalFooter> footer = root->GetComponentInChildren<UIGlobalFooter>()) {
            footer->OnClickedScout();
            return;
        }
        if (const Ref<UIUserStatusHeader> header = root->GetComponentInChildren<UIUserStatusHeader>()) {
            header->OnClickScout();
            return;
        }
    }
}

}  // namespace Korvex
