/*
 * Fills nine batting rows from the deck being edited or from another user's lineup, and lets the
 * user reorder them by tapping. A row turns pointer events into either a selection, passed to the
 * popup's UpdateSelected, or a long press that opens the card detail. A second tap on a different
 * row starts the animChange routine, which moves both rows on screen and then exchanges their
 * places in m_items and their numbers. The deck is untouched until OnPushExecuteButton collects
 * the player ids by slot and hands them to SetLineup. While m_Swapping is set, taps and decide are
 * ignored, because slots and numbers are only consistent again at the routine's end.
 */
#include "src/outgame/dugout/ui/popups/UIDugoutPopupLineup.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderFooter.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(UIDugoutPopupLineup, UIDugoutPopupLineupItem, UIDugoutPopupLineupItem::ParamItem,
         UIDugoutPopupLineupNumberItem)

namespace {

/// The rows slide in from here.
constexpr float kListSlideFrom = 1000;

// The key doubles as the fallback text, so a key without a message shows up as itself.
std::string Message(const std::string& key) {
    return MessageOr(key, key);
}

void SetText(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Rows

void UIDugoutPopupLineupItem::ParamItem::Set(int param) const {
    // The icon goes by the rank worked out from the value, while the label shows the value itself.
    if (m_rank) {
        m_rank->SetSpriteName("common_icon_capability_" + std::string(EnumName(Baseball::Logic::Param::ToRank(param))));
    }
    if (m_param) m_param->SetText(std::to_string(param));
}

// Here the value is the icon's suffix without a rank in between: 3 picks common_icon_ballistic_3.
void UIDugoutPopupLineupItem::ParamItem::SetBallistic(int param) const {
    if (m_rank) m_rank->SetSpriteName("common_icon_ballistic_" + std::to_string(param));
    if (m_param) m_param->SetText(std::to_string(param));
}

void UIDugoutPopupLineupItem::Init(int index, Ref<UIDugoutPopupLineup> lineup) {
    m_index = index;
    m_number = index + 1;
    SetNum(m_number);
    m_lineup = std::move(lineup);
    m_pushDetailTime = 0;
    InitInfo();
}

// Keeps slot, number and number sprite in step: 4 gives slot 3 and batting_order_4. Draw and
// decide go by the slot, so renumbering a row also changes which place in the order it stands for.
void UIDugoutPopupLineupItem::SetNum(int number) {
    m_index = number - 1;
    m_number = number;
    if (m_numberSprite) KuiTools::SetSpriteName(m_numberSprite, Format("batting_order_{0}", number), true);
}

void UIDugoutPopupLineupItem::InitInfo() {
    if (m_paramRoot) m_paramRoot->SetActive(true);
    if (m_recordRoot) m_recordRoot->SetActive(false);
}

// The active flag of the parameter root is the only record of which view is shown; there is no
// separate field to keep in step.
bool UIDugoutPopupLineupItem::IsParamShown() const {
    return m_paramRoot && m_paramRoot->ActiveSelf();
}

void UIDugoutPopupLineupItem::ChangeInfo() {
    // Read before either root is switched, since the first SetActive changes what IsParamShown
    // returns.
    const bool params = IsParamShown();
    if (m_paramRoot) m_paramRoot->SetActive(!params);
    if (m_recordRoot) m_recordRoot->SetActive(params);
}

void UIDugoutPopupLineupItem::SetData(const CardPtr& model, bool isOther) {
    m_model = model;
    if (!model || !model->c || !model->p) return;
    Baseball::Position position = Baseball::Position::NONE;
    if (isOther) {
        // Another user's card brings its own deck, while the user's own players are looked up in
        // the edited deck, so a position changed there shows up here. With neither at hand the
        // position stays NONE.
        if (const UserCharaDeckModel* deck = model->CurrentDeck()) position = deck->position;
    } else if (const Ref<DugoutManager> manager = DugoutManager::I(); manager && manager->CurrentDeck()) {
        position = manager->CurrentDeck()->GetPosition(model->id);
    }
    SetText(m_position, Message("POSITION_SHORT_" + std::to_string(static_cast<int>(position))));
    SetText(m_hand, Format("{0}/{1}", Message("HAND_" + std::to_string(static_cast<int>(model->c->pitchingHand))),
                           Message("HAND_" + std::to_string(static_cast<int>(model->c->battingHand)))));
    SetText(m_name, model->c->name);
    // Soul depends on the position found above, so the same card can show a different soul in
    // another place.
    SetSoul(model->p->SoulByPosition(position));
    SetText(m_level, Format("lv{0}", model->level));
    const std::array<int, 5> params{model->p->meet, model->p->power, model->p->running, model->p->throwing,
                                    model->p->defense};
    // Stops at the shorter of the two, so a row laid out with fewer parameter items is filled as
    // far as it goes.
    for (size_t i = 0; i < m_params.size() && i < params.size(); ++i) m_params[i].Set(params[i]);
    const std::shared_ptr<UserCharaRecentRecordModel>& record = model->rr;
    // A player without a recent record gets dashes, which keeps him apart from one whose figures
    // are really zero.
    const std::array<std::string, 5> records =
        record ? std::array<std::string, 5>{Baseball::Logic::Format::ToRateString(record->BattingAverage()),
                                            std::to_string(record->hits), std::to_string(record->homeRuns),
                                            std::to_string(record->rbi), std::to_string(record->steal)}
               : std::array<std::string, 5>{"-", "-", "-", "-", "-"};
    for (size_t i = 0; i < m_recodes.size() && i < records.size(); ++i) SetText(m_recodes[i], records[i]);
    // The icon is created once per row and then only updated; leaving here also keeps the depths
    // recorded at its creation.
    if (m_icon) {
        m_icon->Object().SetActive(true);
        m_icon->UpdateIcon(model, true);
        return;
    }
    const Ref<DugoutUI> registry = DugoutUI::I();
    m_icon = registry ? registry->InstantiatePlayerSmallIcon(model) : nullptr;
    if (!m_icon) return;
    KuiTools::SetParentAndReset(Ref<SceneObject>(m_icon->Object()), m_iconParent);
    // Recorded only after the icon has been attached, so that its widgets rise with the row during
    // a swap. Inactive widgets are included because the hidden one of the two views may be shown
    // by then.
    m_widgetDepthDic.clear();
    for (const Ref<Engine::Widget>& widget : Object().GetComponentsInChildren<Engine::Widget>(Inactive::Include)) {
        m_widgetDepthDic.emplace_back(widget, widget->Depth());
    }
}

void UIDugoutPopupLineupItem::Clear() {
    m_model = nullptr;
    for (const Ref<Engine::Label>& label : {m_position, m_hand, m_name, m_soul, m_level}) SetText(label, "");
    for (const ParamItem& param : m_params) {
        if (param.m_rank) param.m_rank->Object().SetActive(false);
        SetText(param.m_param, "");
    }
    for (const Ref<Engine::Label>& label : m_recodes) SetText(label, "");
    // The icon is hidden, not dropped; the next SetData with a player shows it again.
    if (m_icon) m_icon->Object().SetActive(false);
}

void UIDugoutPopupLineupItem::SetSoul(int soul) {
    SetText(m_soul, std::to_string(soul));
}

// Changes the look only and leaves m_selected alone. During a swap the row keeps its highlight,
// but the icon and mask are hidden.
void UIDugoutPopupLineupItem::ShowSelect(bool isShow, bool isChangeAnimation) {
    if (m_selectRoot) m_selectRoot->SetActive(isShow);
    if (m_selectIcon) m_selectIcon->Object().SetActive(!isChangeAnimation);
    if (m_selectMask) m_selectMask->Object().SetActive(!isChangeAnimation);
}

void UIDugoutPopupLineupItem::ChangeSelected() {
    m_selected = !m_selected;
    ShowSelect(m_selected, false);
}

void UIDugoutPopupLineupItem::ResetSelected() {
    m_selected = false;
    ShowSelect(false, false);
}

// Counts from the recorded depths, not the current ones, so calls don't add up: a widget recorded
// at 10 goes to 60 with 50, to 110 with 100 and back to 10 with 0. A row that never had an icon
// has nothing recorded and stays as it is.
void UIDugoutPopupLineupItem::AddDepth(int addDepth) {
    for (const auto& [widget, depth] : m_widgetDepthDic) {
        if (widget) widget->SetDepth(depth + addDepth);
    }
}

// True turns the collider on and lets the row be tapped; false turns it off.
void UIDugoutPopupLineupItem::SetDisableButton(bool isEnabled) {
    if (m_collider) m_collider->SetEnabled(isEnabled);
}

void UIDugoutPopupLineupItem::OnPress(bool pressed) {
    if (!pressed) {
        // The finger is lifted: whatever it did, a drag or a tap, the hold is over and the next press starts anew.
        m_pressed = false;
        m_pushDetailTime = 0;
        return;
    }
    // A repeated press report during the same hold must not restart the timer, or the long press
    // would be put off.
    if (m_pressed) return;
    m_pressed = true;
    m_pushDetailTime = kLongPressSeconds;
}

// A drag cancels the long press. m_pressed stays set until the release, so the timer can't start
// again within the same hold.
void UIDugoutPopupLineupItem::OnDragStart() {
    m_pushDetailTime = 0;
}

void UIDugoutPopupLineupItem::OnDragEnd() {
    m_pushDetailTime = 0;
}

// A tap ends the hold as well, so the detail can't open after the row has been selected.
void UIDugoutPopupLineupItem::OnPushSelected() {
    if (m_lineup) m_lineup->UpdateSelected(Ref<UIDugoutPopupLineupItem>(this));
    m_pushDetailTime = 0;
    m_pressed = false;
}

// Zero means no timer is running. With frames of 0.2 seconds the half second goes 0.3, 0.1, -0.1,
// so the third frame opens the detail. The timer is zeroed before the call, so one hold opens it
// once.
void UIDugoutPopupLineupItem::OnFrame() {
    if (m_pushDetailTime <= 0) return;
    m_pushDetailTime -= Engine::Time::Delta();
    if (m_pushDetailTime > 0) return;
    m_pushDetailTime = 0;
    OnPushInfo();
}

void UIDugoutPopupLineupItem::OnPushInfo() {
    // An empty slot has nobody to show.
    if (!m_model) return;
    const Ref<DugoutManager> manager = DugoutManager::I();
    // The manager has to accept the player as its selection first; if it doesn't, the popup stays
    // as it is.
    if (!manager || !manager->SelectUserChara(m_model->id)) return;
    if (m_lineup) {
        // Turned off before the state is finished, so that the change to the detail already finds
        // the new settings.
        m_lineup->SetUseShowAnimation(false);
        m_lineup->SetUseHideAnimation(false);
    }
    DugoutUI::FinishState(DugoutDirector::State::Detail);
}

void UIDugoutPopupLineupNumberItem::Init(int number) {
    m_number = number;
    if (m_uiSpriteNumber) m_uiSpriteNumber->SetSpriteName(Format("batting_order_{0}", number));
}

// The popup

void UIDugoutPopupLineup::OnStart() {
    // The other user's view sets the popup up itself, and the registry may as well.
    if (m_Started) return;
    // Set before any row is built, so a second call returns at the check above and doesn't add
    // nine more rows.
    m_Started = true;
    DugoutPopupPanel::OnStart();
    m_ListAnimHelper = std::make_shared<UIListAnimationHelper>(20);
    const Ref<ResourceManager> resources = ResourceManager::I();
    for (int i = 0; i < ITEM_NUM; ++i) {
        const int number = i + 1;
        // The holders, named lineup01 to lineup09, share one local origin, and the row inside
        // carries the offset. That makes the local positions of two rows comparable, which
        // animChange needs when it exchanges them.
        const Ref<SceneObject> holder = SceneObject::Create(Format("lineup{0:D2}", number), m_itemRoot);
        holder->SetLocalScale({1, 1, 1});
        holder->SetLocalPosition({0, 0, 0});
        const Ref<UIDugoutPopupLineupItem> row =
            resources ? resources->Instantiate<UIDugoutPopupLineupItem>(kItemTemplate, holder) : nullptr;
        if (!row) continue;
        // Rows run downwards: slot 0 at 0, slot 1 at -120, slot 8 at -960.
        row->Object().SetLocalPosition({0, -static_cast<float>(i) * ITEM_HEIGHT, 0});
        row->Object().SetLocalRotation(Quaternion::Identity);
        row->Object().SetLocalScale({1, 1, 1});
        row->Object().SetActive(true);
        row->Init(i, Ref<UIDugoutPopupLineup>(this));
        // Read once per row here, which is why the mode has to be chosen before the set-up.
        if (m_IsOtherOrder) row->SetDisableButton(false);
        m_items[static_cast<size_t>(i)] = row;
        m_ListAnimHelper->Add(holder);
    }
    for (const Ref<UISlideAnimationHelper>& slide : m_AnimHelpers) {
        if (slide) slide->Close(false);
    }
}

// Reloads the rows from the manager, going by the slot each row holds now. A swap that was not
// decided is therefore replaced by the deck's order.
void UIDugoutPopupLineup::Draw() {
    DugoutPopupPanel::Draw();
    if (m_ListAnimHelper) m_ListAnimHelper->Clear(true);
    const Ref<DugoutManager> manager = DugoutManager::I();
    for (const Ref<UIDugoutPopupLineupItem>& row : m_items) {
        if (!row) continue;
        const size_t slot = static_cast<size_t>(row->index());
        CardPtr player;
        if (manager && m_IsOtherOrder) {
            if (slot < manager->TargetUserLineup.size()) player = manager->TargetUserLineup[slot];
        } else if (manager && manager->CurrentDeck()) {
            const auto& lineup = manager->CurrentDeck()->Lineup();
            // A slot beyond the lineup's end looks up id 0, the same value decide uses for an
            // empty slot.
            const uint64_t id = slot < lineup.size() ? lineup[slot] : 0;
            const auto found = manager->UserCharaMap().find(id);
            if (found != manager->UserCharaMap().end()) player = found->second;
        }
        // A slot without a player shows nothing rather than the player it showed last.
        if (player) {
            row->SetData(player, m_IsOtherOrder);
        } else {
            row->Clear();
        }
        // The flag and the look are reset together; a selection left over would turn the next tap
        // into a swap.
        row->setSelected(false);
        row->ShowSelect(false, false);
        if (m_ListAnimHelper) m_ListAnimHelper->Add(Ref<SceneObject>(row->Object()));
    }
    DrawHint();
    for (const Ref<UISlideAnimationHelper>& slide : m_AnimHelpers) {
        if (slide) slide->Open(false);
    }
    // The rows are added to the helper above either way; the setting only stops the slide from
    // playing.
    if (!m_DisableListAnim && m_ListAnimHelper)
        m_ListAnimHelper->Play(kListSlideFrom, UIListAnimationHelper::SpeedType::Fast);
}

void UIDugoutPopupLineup::Hide() {
    for (const Ref<UISlideAnimationHelper>& slide : m_AnimHelpers) {
        if (slide) slide->Close(false);
    }
    DugoutPopupPanel::Hide();
}

void UIDugoutPopupLineup::OnPushChangeButton(Ref<DugoutButton> /*button*/) {
    for (const Ref<UIDugoutPopupLineupItem>& row : m_items) {
        if (row) row->ChangeInfo();
    }
}

// With no row selected, the tap selects this one. A tap on the selected row clears it again, and a
// tap on another row starts the swap. At most one row is selected, so the search can stop at the
// first.
void UIDugoutPopupLineup::UpdateSelected(Ref<UIDugoutPopupLineupItem> row) {
    if (!row || m_Swapping) return;
    Ref<UIDugoutPopupLineupItem> selected;
    for (const Ref<UIDugoutPopupLineupItem>& item : m_items) {
        if (item && item->selected()) {
            selected = item;
            break;
        }
    }
    if (selected && selected != row) {
        StartRoutine(animChange(row, selected));
        return;
    }
    row->ChangeSelected();
    DrawHint();
}

void UIDugoutPopupLineup::DrawHint() {
    if (!m_hint) return;
    // Another user's order takes no taps.
    m_hint->Object().SetActive(!m_IsOtherOrder);
    const bool chosen =
        std::ranges::any_of(m_items, [](const Ref<UIDugoutPopupLineupItem>& item) { return item && item->selected(); });
    const Ref<MessageManager> texts = MessageManager::I();
    if (texts) {
        m_hint->SetText(
            texts->GetMessage(chosen ? MessageId::ORDER_LINEUP_HINT_PARTNER : MessageId::ORDER_LINEUP_HINT_FIRST));
    }
}

// Enabling never reaches the rows in other-order mode, where they stay off; the three popup
// buttons follow the flag in either mode.
void UIDugoutPopupLineup::SetButtonsEnabled(bool enabled) {
    for (const Ref<UIDugoutPopupLineupItem>& row : m_items) {
        if (row) row->SetDisableButton(enabled && !m_IsOtherOrder);
    }
    for (const Ref<Engine::BoxCollider2D>& collider :
         {m_backButtonCollider, m_desideButtonCollider, m_changeButtonCollider}) {
        if (collider) collider->SetEnabled(enabled);
    }
}

// Both rows are taken by value so that the routine holds its own references across the waits;
// reference parameters could dangle once the caller has returned.
Routine UIDugoutPopupLineup::animChange(Ref<UIDugoutPopupLineupItem> row, Ref<UIDugoutPopupLineupItem> selected) {
    m_Swapping = true;
    SetButtonsEnabled(false);
    // Clears the selected flag of the first row. The next line brings its highlight back for the
    // animation only, so no row counts as selected once the swap is over.
    selected->ChangeSelected();
    selected->ShowSelect(true, true);
    row->ShowSelect(true, true);
    // The tapped row goes highest and the chosen one between it and the rest, so the two pass over
    // the other rows and overlap each other in a fixed order.
    selected->AddDepth(50);
    row->AddDepth(100);
    const Ref<SceneObject> tapped(row->Object());
    const Ref<SceneObject> chosen(selected->Object());
    Engine::Tweens::Scale(tapped, Vector3(1.3f, 1.3f, 1), 0.2f);
    Engine::Tweens::Scale(chosen, Vector3(1.3f, 1.3f, 1), 0.2f);
    // The waits last 0.3 seconds against tweens of 0.2, so a step has ended before the next one
    // starts on the same object.
    co_await Engine::Seconds(0.3f);
    // Both places are read before either row moves; each is the other's target.
    const Vector3 chosenAt = chosen->LocalPosition();
    const Vector3 tappedAt = tapped->LocalPosition();
    Engine::Tweens::LocalMove(chosen, tappedAt, 0.2f);
    Engine::Tweens::LocalMove(tapped, chosenAt, 0.2f);
    co_await Engine::Seconds(0.3f);
    Engine::Tweens::Scale(tapped, Vector3(1, 1, 1), 0.2f);
    Engine::Tweens::Scale(chosen, Vector3(1, 1, 1), 0.2f);
    co_await Engine::Seconds(0.3f);
    selected->AddDepth(0);
    row->AddDepth(0);
    // Both slots are read before SetNum below, which overwrites them.
    const size_t rowSlot = static_cast<size_t>(row->index());
    const size_t selectedSlot = static_cast<size_t>(selected->index());
    if (rowSlot < m_items.size() && selectedSlot < m_items.size()) {
        // Restores the rule that the row at m_items[i] has slot i. Example: the tapped row in slot
        // 2 and the chosen one in slot 6 change places here; then SetNum gives the chosen row
        // number 3, slot 2, and the tapped one number 7, slot 6.
        m_items[selectedSlot] = row;
        m_items[rowSlot] = selected;
    }
    const int selectedNumber = selected->number();
    selected->SetNum(row->number());
    row->SetNum(selectedNumber);
    co_await Engine::Seconds(0.05f);
    selected->ShowSelect(false, false);
    row->ShowSelect(false, false);
    // Input comes back only after rows, numbers and highlights agree again, and m_Swapping is
    // cleared with it.
    SetButtonsEnabled(true);
    m_Swapping = false;
    DrawHint();
}

void UIDugoutPopupLineup::OnPushExecuteButton(Ref<DugoutButton> /*button*/) {
    const Ref<DugoutManager> manager = DugoutManager::I();
    // Deciding in the middle of a swap would collect the old order while the screen already shows
    // the rows moving.
    if (!manager || !manager->CurrentDeck() || m_Swapping) return;
    // An empty slot sends no player, which the deck refuses.
    std::vector<uint64_t> ids(ITEM_NUM, 0);
    for (const Ref<UIDugoutPopupLineupItem>& row : m_items) {
        if (!row || !row->model()) continue;
        // Placed by the row's slot, so a null or empty row leaves its 0 in place and doesn't pull
        // later batters forward.
        const size_t slot = static_cast<size_t>(row->index());
        if (slot < ids.size()) ids[slot] = row->model()->id;
    }
    // When the deck refuses the order, the popup stays open with the rows as they are.
    if (!manager->CurrentDeck()->SetLineup(ids)) return;
    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
        // Redrawn after the deck has taken the order, so the footer is drawn from the new lineup.
        if (const Ref<UIDugoutOrderFooter> footer = registry->OrderFooter()) footer->Redraw();
    }
    DugoutUI::FinishState(DugoutDirector::State::Back);
}

}  // namespace Korvex
