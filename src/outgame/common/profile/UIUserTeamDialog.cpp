/*
 * Lets the user pick a club from a row of symbols and hands the choice back to the opener.
 * Initialize wires each symbol by its index, and TeamAt turns that index into a club. Open marks
 * the current club and dims closed ones; a press then either moves m_teamId or, on a dimmed
 * symbol, opens the panel with the release condition. OnPushDecide reports m_teamId and closes
 * only if it still equals m_cachedTeamId. For another club the dialog stays open until the opener
 * calls ShowTeamChanged or it is closed.
 */
#include "src/outgame/common/profile/UIUserTeamDialog.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/System.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIUserTeamDialog, UIUserTeamSymbolItem, UIUserTeamDialogChangeValidation)

namespace {

// The key doubles as the fallback, so a missing message shows its key instead of a blank.
std::string Text(std::string_view key) {
    return MessageOr(key, key);
}

// A symbol's index is a position in the club order, not the club's own number. The negative test
// must come before the cast, since -1 as size_t would be a huge value. An index outside the order
// gives a value-initialized team.
Baseball::Team TeamAt(int index) {
    const std::vector<Baseball::Team>& order = Baseball::TeamOrder();
    return index >= 0 && static_cast<size_t>(index) < order.size() ? order[static_cast<size_t>(index)]
                                                                   : Baseball::Team{};
}

}  // namespace

// A symbol.

void UIUserTeamSymbolItem::LoadSymbol(Ref<Engine::TextureWidget> texture, Baseball::Team team) {
    if (!texture || !ResourceManager::IsValid()) return;
    // The folder is the club's number padded to two digits: number 3 loads from
    // "Common/Logos/03/symbol128".
    ResourceManager::I()->LoadAsync(Format("Common/Logos/{0:D2}/symbol128", static_cast<int>(team)),
                                    "Symbol_Logo_128.png", Engine::AssetType::Of<Engine::Texture>(),
                                    [texture](Engine::AssetPtr asset) {
                                        const auto picture = Engine::AssetCast<Engine::Texture>(asset);
                                        // This runs when the load finishes, possibly well after
                                        // the call, so the widget is tested again. If no texture
                                        // arrived, the old picture stays.
                                        if (picture && texture) texture->SetMainTexture(picture);
                                    });
}

void UIUserTeamSymbolItem::Initialize() {
    if (m_cursorAnimationHelper) m_cursorAnimationHelper->Object().SetActive(false);
}

// Swaps which part of the symbol takes presses: the toggle and its collider while the club can be
// chosen, the covering button while it can't. Leaving both sides on would let a closed club be
// selected.
void UIUserTeamSymbolItem::SetEnabled(bool enabled) {
    m_EnabledChange = enabled;
    if (m_collider) m_collider->SetEnabled(enabled);
    if (m_symbolToggle) m_symbolToggle->SetEnabled(enabled);
    if (m_disabledButton) m_disabledButton->SetEnabled(!enabled);
    KuiTools::SetColor(m_symbolTexture, enabled ? kEnabledColor : kDisabledColor);
}

bool UIUserTeamSymbolItem::Check() const {
    return m_symbolToggle && m_symbolToggle->IsOn();
}

void UIUserTeamSymbolItem::SetCheck(bool check) {
    if (m_symbolToggle) m_symbolToggle->SetOn(check);
    // The cursor is only ever switched on here. Unchecking leaves it visible until OnValueChange
    // runs, which is why ClearSelect calls both.
    if (check && m_cursorAnimationHelper) m_cursorAnimationHelper->Object().SetActive(true);
}

void UIUserTeamSymbolItem::SetCheckImmediate(bool check) {
    SetCheck(check);
}

// Brings the cursor in line with the toggle, after resetting its animation through Init.
void UIUserTeamSymbolItem::OnValueChange() {
    if (!m_cursorAnimationHelper) return;
    m_cursorAnimationHelper->Init();
    m_cursorAnimationHelper->Object().SetActive(Check());
}

// Handlers are added, not replaced, so each symbol should be wired once. The toggle's event is a
// change, not a selection, and the handler has to check the state itself.
void UIUserTeamSymbolItem::SetOnPushSymbol(Action handler) {
    if (m_symbolToggle) m_symbolToggle->Changed.Add(std::move(handler));
}

void UIUserTeamSymbolItem::SetOnPushButton(Action handler) {
    if (m_disabledButton) m_disabledButton->Clicked.Add(std::move(handler));
}

void UIUserTeamSymbolItem::SetAnimationCurve(const Engine::Curve& curve) {
    if (m_cursorAnimationHelper) m_cursorAnimationHelper->SetAnimationCurve(curve);
}

// The release condition.

void UIUserTeamDialogChangeValidation::Open(Baseball::Team teamId) {
    Show();
    UIUserTeamSymbolItem::LoadSymbol(m_symbolTexture, teamId);
    KuiTools::SetLabelText(m_teamLabel, Baseball::GetName(teamId));
    // Stays empty if the data manager, the club or its home region isn't found; the condition is
    // then shown without a region name.
    std::string region;
    if (GlobalDataManager::IsValid()) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        if (const TeamMasterModel* team = data->GetTeamMasterModel(teamId)) {
            if (const RegionMasterModel* home = data->GetRegionMasterModel(team->stadiumId)) region = home->name;
        }
    }
    // The three wins in a row are part of the fixed text; only the region varies.
    KuiTools::SetLabelText(m_regionLabel, Format("【解放条件】\n{0}地区リーグで3連勝する", region));
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

void UIUserTeamDialogChangeValidation::OnPushClose() {
    const Action hide = Bind(this, [this] { Hide(); });
    PlayBackOrCall(m_dialogAnimationHelper, hide);
}

// The dialog.

Ref<UIUserTeamDialog> UIUserTeamDialog::Instantiate(Ref<SceneObject> parent) {
    // Both failures return null without a log entry, so the caller has to test the result.
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIUserTeamDialog> dialog =
        ResourceManager::I()->Instantiate<UIUserTeamDialog>(IO::Category::UI, kTemplate);
    if (!dialog) return nullptr;
    dialog->Object().SetParent(parent, Keep::LocalValues);
    return dialog;
}

void UIUserTeamDialog::Initialize() {
    for (size_t i = 0; i < m_symbolItem.size(); ++i) {
        const Ref<UIUserTeamSymbolItem>& item = m_symbolItem[i];
        if (!item) continue;
        // Each handler captures its own copy of the index, because it runs long after the loop has
        // ended.
        const int index = static_cast<int>(i);
        // Wiring belongs here and not in Open: the handlers accumulate, and each reopening would
        // add another set.
        item->SetOnPushSymbol(Bind(this, [this, index] { OnPushSymbol(index); }));
        item->SetOnPushButton(Bind(this, [this, index] { OnPushDisenabled(index); }));
        item->SetAnimationCurve(m_animationCurveCursor);
    }
}

void UIUserTeamDialog::Open(Baseball::Team teamId, Callback<void(Baseball::Team)> onResult,
                            const std::vector<TeamConditionModel>* conditions) {
    m_onResult = std::move(onResult);
    // m_teamId follows the selection while m_cachedTeamId keeps the club at opening. Both are set
    // before the symbols are checked, so a change event raised by that check finds the club
    // already selected and plays no sound.
    m_teamId = m_cachedTeamId = teamId;
    // A copy is kept, so the caller's list may go away after this call.
    m_conditions = conditions ? *conditions : std::vector<TeamConditionModel>{};
    Show();
    for (size_t i = 0; i < m_symbolItem.size(); ++i) {
        const Ref<UIUserTeamSymbolItem>& item = m_symbolItem[i];
        if (!item) continue;
        const Baseball::Team team = TeamAt(static_cast<int>(i));
        item->SetupTeamTexture(team);
        // The current club is checked without consulting the conditions.
        if (team == teamId) {
            item->SetCheckImmediate(true);
        } else if (conditions) {
            const auto condition = std::ranges::find(m_conditions, team, &TeamConditionModel::teamId);
            // A club that isn't in the list keeps the enabled state it had.
            if (condition != m_conditions.end()) item->SetEnabled(condition->isOpen);
        }
    }
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    m_IsDialogOpen = true;
}

void UIUserTeamDialog::OnPushSymbol(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_symbolItem.size()) return;
    const Ref<UIUserTeamSymbolItem>& item = m_symbolItem[static_cast<size_t>(index)];
    // Switching a toggle off also counts as a change; only the symbol that is now on may set the
    // selection.
    if (!item || !item->Check()) return;
    const Baseball::Team team = TeamAt(index);
    // Selecting the same club again plays no sound and leaves the cursor's animation running.
    if (team == m_teamId) return;
    m_teamId = team;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, 1, false);
    item->OnValueChange();
}

void UIUserTeamDialog::OnPushDisenabled(int index) {
    // The condition panel is made on the first press of a dimmed symbol and reused until Close
    // destroys it. It sits two depth steps above this dialog.
    if (!m_changeValidation && ResourceManager::IsValid()) {
        m_changeValidation = ResourceManager::I()->Instantiate<UIUserTeamDialogChangeValidation>(
            IO::Category::UI, UIUserTeamDialogChangeValidation::kTemplate, Ref<SceneObject>(Object()));
        if (m_changeValidation) {
            m_changeValidation->Object().ResetLocalTransform();
            m_changeValidation->SetDepth(Depth() + kValidationDepthStep);
        }
    }
    if (m_changeValidation) m_changeValidation->Open(TeamAt(index));
}

void UIUserTeamDialog::OnPushDecide() {
    // The result is reported even for the unchanged club, so the receiver has to recognise that
    // case itself.
    if (m_onResult) m_onResult(m_teamId);
    // Another club waits for the server's answer; only a change it has taken is told (ShowTeamChanged).
    if (m_teamId == m_cachedTeamId) Close();
}

void UIUserTeamDialog::ShowTeamChanged() {
    if (!m_dialog && UIManager::IsValid()) {
        // The message hangs under the UI manager's object instead of this panel, so hiding this
        // panel doesn't hide it as a child.
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(UIManager::I()->Object()));
        if (m_dialog) m_dialog->SetDepth(Depth() + 1);
    }
    if (!m_dialog) return;
    // The result isn't examined: finishing the message in whichever way leads back to the title.
    m_dialog->Open(Text("CHANGED_USER_TEAM_DIALOG_TITLE"), Text("CHANGED_USER_TEAM_DIALOG_BODY"), UIDialog::Type::Ok,
                   [](UIDialog::Result) { System::ForceJumpToTitle(); });
}

void UIUserTeamDialog::Close() {
    // Only the first Close after an Open removes the condition panel; a repeated call goes
    // straight to the clearing and hiding.
    if (m_IsDialogOpen) {
        m_IsDialogOpen = false;
        if (m_changeValidation) Destroy(m_changeValidation->Object());
        m_changeValidation = nullptr;
    }
    // Clearing is part of the deferred action, so the selection isn't wiped at the moment the
    // closing starts.
    const Action cleared = Bind(this, [this] {
        ClearSelect();
        Hide();
    });
    PlayBackOrCall(m_dialogAnimationHelper, cleared);
}

// Unchecks the symbols and hides their cursors, leaving m_teamId as it is; the next Open sets it
// anew. Change events raised here are ignored by OnPushSymbol, because the symbol is no longer
// checked.
void UIUserTeamDialog::ClearSelect() {
    for (const Ref<UIUserTeamSymbolItem>& item : m_symbolItem) {
        if (!item) continue;
        item->SetCheckImmediate(false);
        item->OnValueChange();
    }
}

}  // namespace Korvex
