/*
 * Builds one list entry per master combo once, at start, and on a redraw hides, orders and
 * restyles those same entries instead of creating new ones. Layout decides which entries show and
 * in what row by comparing the master list with the manager's current combos. A push on an entry's
 * button stores its combo in the list popup and finishes the state towards the detail. The detail
 * popup then fetches that list popup from the DugoutUI registry and reads the stored combo, so the
 * choice has to be stored before the state changes.
 */
#include "src/outgame/dugout/ui/popups/UIDugoutPopupCombo.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/outgame/dugout/ui/popups/DugoutCombo.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"

namespace Korvex {

REGISTER(UIDugoutPopupCombo, UIDugoutPopupComboDetail)

namespace {

constexpr const char* kEntryTemplate = "Prefabs/Parts/DugoutCombo";
constexpr float kListSlideFrom = 800;

// Compares ids only; type, param and the texts play no part.
bool Holds(const std::vector<CharaComboModel>& combos, int id) {
    return std::ranges::any_of(combos, [id](const CharaComboModel& combo) { return combo.id == id; });
}

}  // namespace

// The result runs parallel to `master`, so rows[i] belongs to master[i]. Example: one type has
// params 3, 5 and 7, another type has a single entry with param 3, and only the 5 is triggered.
// The 5 takes row 0 enabled; the 3 is hidden because 5 >= 3; the 7 takes row 1 and the other
// type's entry row 2, both disabled.
std::vector<std::optional<UIDugoutPopupCombo::Row>> UIDugoutPopupCombo::Layout(
    const std::vector<CharaComboModel>& master, const std::vector<CharaComboModel>& current) {
    std::vector<std::optional<Row>> rows(master.size());
    int row = 0;
    for (size_t i = 0; i < master.size(); ++i) {
        if (Holds(current, master[i].id)) rows[i] = Row{.row = row++, .enabled = true};
    }
    std::vector<CharaComboModel::ComboType> offered;
    for (size_t i = 0; i < master.size(); ++i) {
        // A triggered combo keeps its row even when a higher one of its type was triggered too.
        if (rows[i]) continue;
        const CharaComboModel& entry = master[i];
        // An equal param counts as passed too, so a second entry of the same type and param as a
        // triggered one stays hidden.
        const bool passed = std::ranges::any_of(current, [&entry](const CharaComboModel& combo) {
            return combo.type == entry.type && combo.param >= entry.param;
        });
        if (passed || std::ranges::find(offered, entry.type) != offered.end()) continue;
        rows[i] = Row{.row = row++, .enabled = false};
        offered.push_back(entry.type);
    }
    return rows;
}

float UIDugoutPopupCombo::CellHeight() const {
    return m_ComboGrid ? m_ComboGrid->CellSize().y : 0;
}

void UIDugoutPopupCombo::OnStart() {
    DugoutPopupPanel::OnStart();
    m_UIListAnimationHelper = std::make_shared<UIListAnimationHelper>(20);
    if (m_ComboScroll) {
        if (const Ref<Engine::Panel> panel = m_ComboScroll->Object().GetComponent<Engine::Panel>()) {
            // One above the popup's own depth, so the scrolling list draws over its background.
            panel->SetDepth(Depth() + 1);
        }
    }
    const std::vector<CharaComboModel> combos =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->CharaComboList() : std::vector<CharaComboModel>{};
    // Sized up front so that an index here equals the index in the master list even when an entry
    // fails to instantiate; such a place stays null.
    m_ComboList.assign(combos.size(), nullptr);
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources || !m_ComboGrid) return;
    for (size_t i = 0; i < combos.size(); ++i) {
        const Ref<DugoutCombo> entry =
            resources->Instantiate<DugoutCombo>(kEntryTemplate, Ref<SceneObject>(m_ComboGrid->Object()));
        if (!entry) continue;
        entry->Object().SetLocalPosition({0, -static_cast<float>(i) * CellHeight(), 0});
        entry->SetCombo(combos[i], static_cast<int>(i));
        m_ComboList[i] = entry;
    }
}

void UIDugoutPopupCombo::Draw() {
    DugoutPopupPanel::Draw();
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::vector<CharaComboModel> current = manager ? manager->CurrentComboList : std::vector<CharaComboModel>{};
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Clear(true);
    std::vector<CharaComboModel> master;
    // A null entry still adds a default model, because rows[i] is later read with the index of
    // m_ComboList[i]; skipping it would shift what follows.
    for (const Ref<DugoutCombo>& entry : m_ComboList) master.push_back(entry ? entry->Combo() : CharaComboModel{});
    const std::vector<std::optional<Row>> rows = Layout(master, current);
    for (size_t i = 0; i < m_ComboList.size(); ++i) {
        const Ref<DugoutCombo>& entry = m_ComboList[i];
        if (!entry) continue;
        entry->Object().SetActive(rows[i].has_value());
        if (!rows[i]) continue;
        // The row counts only visible entries, so hidden ones leave no gap: the entry in row 2
        // sits two cell heights below the first.
        entry->Object().SetLocalPosition({0, -static_cast<float>(rows[i]->row) * CellHeight(), 0});
        entry->SetEnabled(rows[i]->enabled);
        if (m_UIListAnimationHelper) m_UIListAnimationHelper->Add(Ref<SceneObject>(entry->Object()));
    }
    if (m_ComboCountLabel) m_ComboCountLabel->SetText(std::to_string(current.size()));
    const int before = manager ? manager->BeforeComboSoul : 0;
    const int after = manager ? manager->AfterComboSoul : 0;
    if (m_TeamSoulLabel) m_TeamSoulLabel->SetText(std::to_string(before));
    // The gain alone: 120 before and 135 after shows 15.
    if (m_SoulUpLabel) m_SoulUpLabel->SetText(std::to_string(after - before));
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Play(kListSlideFrom, UIListAnimationHelper::SpeedType::Fast);
}

void UIDugoutPopupCombo::OnPushDetailButton(Ref<DugoutButton> button) {
    if (!button) return;
    // A negative index turns into a huge unsigned value here and is turned away by the range check
    // below.
    const size_t index = static_cast<size_t>(button->Index());
    if (index >= m_ComboList.size() || !m_ComboList[index]) return;
    m_SelectedCombo = m_ComboList[index]->Combo();
    DugoutUI::FinishState(DugoutDirector::State::ComboDetail);
}

// The two backgrounds exclude each other; the effect goes with the active one.
void UIDugoutPopupComboDetail::SetEnabled(bool enabled) {
    if (m_bgActiveSprite) m_bgActiveSprite->Object().SetActive(enabled);
    if (m_bgSprite) m_bgSprite->Object().SetActive(!enabled);
    if (m_ActiveEffect) m_ActiveEffect->SetActive(enabled);
}

void UIDugoutPopupComboDetail::Draw() {
    DugoutPopupPanel::Draw();
    // The inactive look is set first, so a return without a selected combo doesn't leave the
    // active look of the previous one.
    SetEnabled(false);
    SetDepth(kDepth);
    const Ref<DugoutUI> registry = DugoutUI::I();
    const Ref<UIDugoutPopupCombo> list = registry ? Ref<UIDugoutPopupCombo>(dynamic_cast<UIDugoutPopupCombo*>(
                                                        registry->GetUI(DugoutUI::UIType::PopupCombo).Get()))
                                                  : nullptr;
    if (!list || !list->SelectedCombo()) return;
    const CharaComboModel& selected = *list->SelectedCombo();
    const Ref<DugoutManager> manager = DugoutManager::I();
    // Judged by the manager's current combos at draw time, not by how the list entry looked when
    // it was pushed.
    if (manager && Holds(manager->CurrentComboList, selected.id)) SetEnabled(true);
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    if (m_NameLabel) m_NameLabel->SetText(selected.ConvertName(user ? user->teamId : Baseball::Team::NONE));
    if (m_EffectLabel && MessageManager::IsValid()) {
        m_EffectLabel->SetText(
            MessageManager::I()->GetMessage(MessageId::ORDER_COMBO_EFFECT_SOUL_UP, selected.addSoul));
    }
    if (m_ConditionLabel) m_ConditionLabel->SetText(selected.description);
}

}  // namespace Korvex
