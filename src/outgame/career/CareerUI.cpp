/*
 * Declares the menu's or the calendar's screens, sets them up and works out one depth above them,
 * `m_FinalDepth`. Both set-up routines run the same course: declare, report progress and yield,
 * let PostSetup find the largest panel depth, then raise the set-up flag. The menu's routine
 * counts on from that depth to stack the shared header, the footer and the delete dialog. The
 * message dialog takes its depth from the same value, so it is best asked for after the set-up.
 */
#include "src/outgame/career/CareerUI.h"

#include <algorithm>
#include <climits>

#include "engine/widgets/Panel.h"
#include "src/core/util/TimeSlice.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(CareerUI)

namespace {

constexpr size_t kCapacity = static_cast<size_t>(CareerUIType::Num);
/// The footer stands this far before the screens, and three depths above the status header.
constexpr float kFooterZ = -10.0F;
constexpr int kFooterAboveHeader = 3;

}  // namespace

// The names cannot be built from the keys: CalendarBattleSlot, for one, uses
// UICareerBattingResultSlot. The switch has no default, so a compiler that checks enum switches
// can report a new key that is missing here.
const char* CareerUI::TemplateName(UIType type) {
    switch (type) {
        case UIType::MenuSlotDeleteDialog: return "UICareerMenuDialogDelete";
        case UIType::MenuResume: return "UICareerMenuResume";
        case UIType::MenuNewGame: return "UICareerMenuNewGame";
        case UIType::MenuPlayerSelect: return "UICareerMenuPlayerSelect";
        case UIType::MenuPositionSelect: return "UICareerPositionSelect";
        case UIType::CalendarTurnOver: return "UICareerCalendarTurnOver";
        case UIType::CalenderHeader: return "UICareerCalenderHeader";
        case UIType::CalendarPause: return "UICareerCalendarPause";
        case UIType::CalenderDailyResult: return "UICareerCalenderDailyResult";
        case UIType::CalendarBattleSlot: return "UICareerBattingResultSlot";
        case UIType::CalenderTermEventQuestion: return "UICareerCalenderTermEventQuestion";
        case UIType::MenuDialog:
        case UIType::Num: break;
    }
    return "";
}

void CareerUI::Initialize() {
    CreateCollections(kCapacity);
    GameUI::Initialize();
}

// Registers the key's info and makes its panel under the same name. GetUI finds the key's screen
// only after this has run for it.
void CareerUI::Declare(UIType type) {
    const char* name = TemplateName(type);
    AddInfo(type, name);
    AddUI<KuiPanel>(type, name, UI::kLayer2D, true);
}

Routine CareerUI::SetupCareerMenu(float s, float e) {
    for (const UIType type : {UIType::MenuResume, UIType::MenuNewGame, UIType::MenuPlayerSelect,
                              UIType::MenuPositionSelect, UIType::MenuSlotDeleteDialog}) {
        Declare(type);
    }
    // The slot delete dialog stands above the header and the footer.
    const std::vector<UIType> redepth = {UIType::MenuSlotDeleteDialog};
    // Half of the range is reported once the screens are declared: for a range from 0.2 to 0.6
    // that is 0.4. Waiting for the next frame lets the bar be drawn before the work below.
    UpdateLoadingProgres(s, e, 0.5F);
    co_await NextFrame();

    // The depths are counted up from here. If the highest screen lies at 10, the header's root
    // gets 11 and its panel 12, the footer 14 and the delete dialog 15, which FinalDepth() then
    // returns.
    m_FinalDepth = PostSetup() + 1;
    // The header is made before the footer, so its callback reads `m_UIGlobalFooter` when it runs;
    // a footer captured here would still be null.
    m_UIUserStatusHeader = UIUserStatusHeader::Instantiate(
        m_UIUserStatusHeaderRoot ? Ref<SceneObject>(m_UIUserStatusHeaderRoot->Object()) : Root2D(), Bind(this, [this] {
            if (m_UIGlobalFooter) m_UIGlobalFooter->OnClickedScout();
        }));
    if (m_UIUserStatusHeader) m_UIUserStatusHeader->SetShopButtonEnabled(false);
    if (m_UIUserStatusHeaderRoot) m_UIUserStatusHeaderRoot->SetDepth(m_FinalDepth);
    // The header's own panel stands just over its root, as a panel of no depth of its own would: over the menu
    // screens and over the footer's scout screen and exchanger, which open three below the footer, at the root's
    // depth, and whose backdrops hid the header with its shop button.
    if (const Ref<Engine::Panel> panel =
            m_UIUserStatusHeader ? m_UIUserStatusHeader->Object().GetComponent<Engine::Panel>() : nullptr) {
        panel->SetDepth(m_FinalDepth + 1);
    }
    m_FinalDepth += kFooterAboveHeader;

    m_UIGlobalFooter =
        UIGlobalFooter::Instantiate(Root2D(), Bind(this, [this] {
                                        if (m_UIUserStatusHeader)
                                            m_UIUserStatusHeader->SetUser(GlobalDataManager::I()->User(), false);
                                    }));
    if (m_UIGlobalFooter) {
        // Only z is replaced; the footer keeps the x and y it was made with.
        Vector3 position = m_UIGlobalFooter->Object().LocalPosition();
        position.z = kFooterZ;
        m_UIGlobalFooter->Object().SetLocalPosition(position);
        m_UIGlobalFooter->SetDepth(m_FinalDepth);
        m_UIGlobalFooter->OnOverlapWindow.Add(Bind(this, &CareerUI::OnOverlapWindow));
    }
    for (const UIType type : redepth) {
        ++m_FinalDepth;
        if (const Ref<KuiPanel> panel = GetUI(type)) panel->SetDepth(m_FinalDepth);
    }
    UpdateLoadingProgres(s, e, 1.0F);
    co_await NextFrame();
    SetSetupEnd();
}

Routine CareerUI::SetupCareerPlayer(float s, float e) {
    constexpr float kSteps = 5.0F;
    Declare(UIType::CalenderDailyResult);
    UpdateLoadingProgres(s, e, 1.0F / kSteps);
    co_await Tovasi::LightYield{};
    Declare(UIType::CalendarBattleSlot);
    UpdateLoadingProgres(s, e, 2.0F / kSteps);
    co_await Tovasi::LightYield{};
    UpdateLoadingProgres(s, e, 3.0F / kSteps);
    co_await Tovasi::LightYield{};
    Declare(UIType::CalendarTurnOver);
    Declare(UIType::CalenderHeader);
    // This lookup has to follow the declaration above; until then UIHeader() returns null.
    m_UIHeader = GetUI(UIType::CalenderHeader);
    Declare(UIType::CalendarPause);
    UpdateLoadingProgres(s, e, 4.0F / kSteps);
    co_await Tovasi::LightYield{};
    Declare(UIType::CalenderTermEventQuestion);
    UpdateLoadingProgres(s, e, 1.0F);
    co_await Tovasi::LightYield{};
    m_FinalDepth = PostSetup();
    SetSetupEnd();
}

int CareerUI::PostSetup() {
    int depth = INT_MIN;
    // The loop runs over a copy of the list, so a Setup that registers or removes panels cannot
    // invalidate the iteration.
    for (const Ref<KuiPanel>& panel : std::vector<Ref<KuiPanel>>(m_RegisteredPanelList)) {
        if (!panel) continue;
        panel->Setup();
        depth = std::max(depth, panel->Depth());
    }
    return depth;
}

void CareerUI::UpdateLoadingProgres(float s, float e, float rate) {
    if (UIManager::IsValid()) UIManager::I()->SetLoadingProgress(Math::Lerp(s, e, rate));
}

void CareerUI::HideHeader() {
    UIUserStatusHeader::Close();
}

void CareerUI::ShowHeader() {
    UIUserStatusHeader::Open();
}

void CareerUI::HideFooter() {
    UIGlobalFooter::Close();
}

void CareerUI::ShowFooter() {
    UIGlobalFooter::Open();
}

// The depth is read once, when the dialog is made; a later change of `m_FinalDepth` does not move
// it. If no dialog could be made, the next call tries again.
Ref<UIDialog> CareerUI::Dialog() {
    if (!m_Dialog) {
        m_Dialog = UIDialog::Instantiate(Root2D());
        if (m_Dialog) m_Dialog->SetDepth(m_FinalDepth);
    }
    return m_Dialog;
}

void CareerUI::OpenHelp() {
    // The reference doubles as the open flag that IsHelpOpen reports, so the close callback below
    // has to clear it before the page can be opened again.
    if (m_UIWebViewDialog) return;
    m_UIWebViewDialog = UIWebViewDialog::Instantiate(Root2D());
    if (!m_UIWebViewDialog) return;
    m_UIWebViewDialog->OpenCareerHelp(Bind(this, [this] {
        if (m_UIWebViewDialog) Destroy(m_UIWebViewDialog->Object());
        m_UIWebViewDialog = nullptr;
    }));
}

// The set-up leaves the shop button disabled; from then on it follows the footer's event, enabled
// for true and disabled for false.
void CareerUI::OnOverlapWindow(bool isOverlap) {
    if (m_UIUserStatusHeader) m_UIUserStatusHeader->SetShopButtonEnabled(isOverlap);
}

void CareerUI::OnDestroyed() {
    // The footer's event holds a handler bound to this registry, so it is taken off before the
    // base class does its own clean-up.
    if (m_UIGlobalFooter) m_UIGlobalFooter->OnOverlapWindow.RemoveAll(Ref<const Referable>(this));
    GameUI::OnDestroyed();
}

}  // namespace Korvex
