// Who may be replaced, who may come in, and how the player picks and confirms a change in the open bench menu.
#include <algorithm>
#include <charconv>

#include "engine/reflect/Enum.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/hud/bench/BenchText.h"
#include "src/match/hud/bench/UIMiniBenchChangeDialog.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/match/hud/bench/UIOPlayerBenchIcon.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/StarterOrder.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

namespace {

// Index 0 is the batter and 1 to 3 are the runners, so a runner's entry in kBases is the button
// index minus one: button 3 gives kBases[2], third base.
constexpr int kAttackButtonCount = 4;
const Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};
const Color kGray{0.5F, 0.5F, 0.5F, 1.0F};
const Vector3 kGridFielding{0.0F, -35.0F, 0.0F};
const Vector3 kGridBatting{0.0F, -85.0F, 0.0F};
const Vector3 kFrameFielder{-504.0F, -810.0F, 0.0F};
const Vector3 kFramePitcher{-504.0F, -1110.0F, 0.0F};
constexpr BaseType kBases[] = {BaseType::First, BaseType::Second, BaseType::Third};

// The whole text has to be a number that fits an int: "2" gives 2, while "", "2a" and an
// overflowing value give nullopt. "-1" parses too, so callers check the range themselves before
// indexing.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::shared_ptr<TeamInfo> MyTeam() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetMyTeamInfo() : nullptr;
}

HomeAway MySide() {
    const std::shared_ptr<TeamInfo> team = MyTeam();
    return team ? team->HomeOrAway() : HomeAway::AWAY;
}

std::shared_ptr<PlayerInfo> PlayerOf(const Ref<GameCharacterController>& body) {
    return body ? body->MyData() : nullptr;
}

std::shared_ptr<PlayerInfo> DefenderIn(RoleType role) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? PlayerOf(characters->GetDefense(role)) : nullptr;
}

std::optional<RoleType> RoleOfName(std::string_view name) {
    return Engine::ParseEnum<RoleType>(name);
}

Baseball::Position PositionOf(const std::shared_ptr<PlayerInfo>& player) {
    return player ? player->Position().value_or(Baseball::Position::NONE) : Baseball::Position::NONE;
}

}  // namespace

// The rules

UIMiniBenchMenu::Candidates UIMiniBenchMenu::CollectCandidates(const TeamInfo& team, bool pitcherChange,
                                                               const InGameScoreManager* book, HomeAway side) {
    std::vector<PlayerPtr> source;
    // A pitcher change draws on the relievers first and the closers after them; other changes draw
    // on the bench members.
    if (pitcherChange) {
        source.insert(source.end(), team.Relievers().begin(), team.Relievers().end());
        source.insert(source.end(), team.Closers().begin(), team.Closers().end());
    } else {
        source = team.BenchMember();
    }
    Candidates slots{};
    size_t next = 0;
    for (const PlayerPtr& player : source) {
        // Filling stops at the last slot, before the sort below. With more eligible players than
        // slots, the source order decides who is listed and the sort just where they stand.
        if (next >= slots.size()) break;
        if (!player || player->IsUsed()) continue;
        // Whoever went out, or came in earlier, is never offered again.
        if (book && book->ContainsOrderChanged(side, player->Id())) continue;
        slots[next++] = player;
    }
    // The sort covers the empty slots as well, so the comparator has to order nulls itself: a
    // player comes before null and two nulls are equal. ComparerStarter is thus never reached
    // without two players, and the filled slots stay at the front.
    std::stable_sort(slots.begin(), slots.end(), [](const PlayerPtr& x, const PlayerPtr& y) {
        if (!x || !y) return x && !y;
        return StarterOrder::ComparerStarter(x->Data(), y->Data());
    });
    return slots;
}

// Missing data falls both ways: with no batter to check the change is allowed, but a designated
// hitter stays locked when there is no score book to show his plate appearance.
bool UIMiniBenchMenu::IsChangeEnableBatting() const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const PlayerPtr batter = characters ? PlayerOf(characters->CurrentBatterController()) : nullptr;
    if (!batter) return true;
    if (PositionOf(batter) != Baseball::Position::DH) return true;
    // A designated hitter can be replaced only after his first plate appearance.
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->HasBatterRecord(MySide(), batter->Id());
}

// The current pitcher can be replaced once the score book has a stats entry for him. Without a
// book the answer is no; without a current pitcher it is yes.
bool UIMiniBenchMenu::IsChangeEnablePitching() const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const PlayerPtr pitcher = characters ? PlayerOf(characters->CurrentPitcherController()) : nullptr;
    if (!pitcher) return true;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->PickUpTargetPitcherStats(pitcher->Id(), MySide(), -1).has_value();
}

UIMiniBenchMenu::PlayerPtr UIMiniBenchMenu::GetAttackPlayerInfo() const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return nullptr;
    if (m_positionIdx == 0) return PlayerOf(characters->CurrentBatterController());
    if (m_positionIdx < 1 || m_positionIdx > 3) return nullptr;
    return PlayerOf(characters->GetRunnerOccupyBase(kBases[m_positionIdx - 1]));
}

// The list and the controls

void UIMiniBenchMenu::ShowEmpty(MessageId message) {
    // Both icon sets go off, since either may be showing from an earlier fill. SetupIconList
    // switches the parents back on, slot by slot, when it next finds candidates.
    KuiTools::SetLabelText(m_EmptyLabel, MessageOr(message, MessageKey(message)));
    for (const Ref<UIOPlayerBenchIcon>& icon : m_Icons) {
        if (icon) icon->Hide();
    }
    for (const Ref<UIOPlayerBenchDefenseIcon>& icon : m_DefenseIcons) {
        if (icon) icon->Hide();
    }
    KuiTools::SetActiveList(m_IconParents, false);
    KuiTools::SetActiveList(m_DefenseIconParents, false);
    KuiTools::SetActive(m_EmptyLabel, true);
}

void UIMiniBenchMenu::SetupIconList(bool isUseableAll) {
    // A locked batter or pitcher empties m_Players as well as the display, because OnPushIcon
    // takes the incoming player from that array and would otherwise find one of the previous list.
    if (!m_isPitcher && m_positionIdx == 0 && !IsChangeEnableBatting()) {
        ShowEmpty(MessageId::CHANGE_MESSAGE_NOCHANGE_BATTER);
        m_Players.fill(nullptr);
        return;
    }
    if (m_isPitcher && m_positionIdx == 0 && !IsChangeEnablePitching()) {
        ShowEmpty(MessageId::CHANGE_MESSAGE_NOCHANGE_PITCHER);
        m_Players.fill(nullptr);
        return;
    }
    m_Players.fill(nullptr);
    if (const std::shared_ptr<TeamInfo> team = MyTeam()) {
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        // Relievers and closers are offered at position 0 of the pitcher menu; its other positions
        // get bench members, as the batting menu does. A null book is accepted and skips the check
        // for earlier changes.
        m_Players = CollectCandidates(*team, m_isPitcher && m_positionIdx == 0, book.Get(), team->HomeOrAway());
    }
    // Each filled slot shows one of two icon kinds and hides the other in the same pass, so moving
    // between a fielder change and another change leaves no old icon behind.
    const bool fielderChange = IsFielderChange();
    bool any = false;
    for (size_t j = 0; j < m_Players.size(); ++j) {
        const PlayerPtr& player = m_Players[j];
        const Ref<UIOPlayerBenchIcon>& icon = m_Icons[j];
        const Ref<UIOPlayerBenchDefenseIcon>& defense = m_DefenseIcons[j];
        KuiTools::SetActive(KuiTools::GetFromList(&m_IconParents, static_cast<int>(j)), player != nullptr);
        KuiTools::SetActive(KuiTools::GetFromList(&m_DefenseIconParents, static_cast<int>(j)), player != nullptr);
        if (!player) {
            if (icon) icon->Hide();
            if (defense) defense->Hide();
            continue;
        }
        any = true;
        if (fielderChange) {
            if (defense) {
                defense->UpdateIcon(player, false, isUseableAll);
                defense->Show();
            }
            if (icon) icon->Hide();
        } else {
            if (icon) {
                icon->UpdateIcon(player, m_isPitcher, isUseableAll);
                icon->Show();
            }
            if (defense) defense->Hide();
        }
    }
    if (!any) {
        KuiTools::SetLabelText(m_EmptyLabel, BenchText::Get("CHANGE_MESSAGE_EMPTY"));
        KuiTools::SetActive(m_defenseGridRoot, false);
        KuiTools::SetActive(m_EmptyLabel, true);
    } else {
        KuiTools::SetActive(m_EmptyLabel, false);
    }
}

void UIMiniBenchMenu::SetupButtons() {
    if (m_isPitcher) {
        KuiTools::SetActive(m_attackRoot, false);
        KuiTools::SetActive(m_defenseRoot, true);
        KuiTools::SetActive(m_defenseGridRoot, false);
        if (m_IconListGrid) m_IconListGrid->SetLocalPosition(kGridFielding);
        return;
    }
    KuiTools::SetActive(m_attackRoot, true);
    KuiTools::SetActive(m_defenseRoot, false);
    KuiTools::SetActive(m_defenseGridRoot, false);
    if (m_IconListGrid) m_IconListGrid->SetLocalPosition(kGridBatting);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // The loop starts at 1 because the batter's button does not depend on the bases. With a lone
    // runner on second, button 2 is white and can be pressed, while 1 and 3 are gray and locked.
    for (int i = 1; i < kAttackButtonCount; ++i) {
        const Ref<Engine::Sprite> sprite = KuiTools::GetFromList(&m_attackPositionButtons, i);
        if (!sprite) continue;
        const bool occupied = characters && characters->GetRunnerOccupyBase(kBases[i - 1]);
        sprite->SetColor(occupied ? kWhite : kGray);
        for (const Ref<Engine::Button>& button : sprite->Object().GetComponentsInChildren<Engine::Button>()) {
            button->SetInteractable(occupied);
        }
    }
}

void UIMiniBenchMenu::SetupSelectButton() {
    const std::vector<Ref<Engine::Sprite>>& buttons = m_isPitcher ? m_defensePositionButtons : m_attackPositionButtons;
    if (m_positionIdx >= static_cast<int>(buttons.size())) return;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Ref<Engine::Sprite>& sprite = buttons[i];
        if (!sprite) continue;
        const bool selected = static_cast<int>(i) == m_positionIdx;
        KuiTools::SetSpriteName(sprite, selected ? "ingame_sign_btn_bg_select" : "ingame_sign_btn_bg");
        if (const Ref<Engine::Label> label =
                sprite->Object().GetComponentInChildren<Engine::Label>(Inactive::Include)) {
            // SELECT_COLOR goes to the labels of the buttons that are not selected; the selected
            // one is white.
            label->SetColor(selected ? kWhite : SELECT_COLOR);
        }
        // Inactive children are included because a marker switched off by an earlier call must be
        // found again to be switched on.
        for (const Ref<Engine::Sprite>& child :
             sprite->Object().GetComponentsInChildren<Engine::Sprite>(Inactive::Include)) {
            if (child->Object().Name() == "Select") KuiTools::SetActive(child, selected);
        }
    }
}

void UIMiniBenchMenu::SetupDefenseChangeButton() {
    for (size_t i = 0; i < m_defenseChangeButton.size(); ++i) {
        const Ref<Engine::Button>& button = m_defenseChangeButton[i];
        if (!button) continue;
        // The button's object name links it to the field: parsed as a RoleType, it gives the
        // defender whose portrait the button shows. A button whose name does not parse is skipped.
        const std::optional<RoleType> role = RoleOfName(button->Object().Name());
        if (!role) continue;
        if (const PlayerPtr player = DefenderIn(*role)) {
            if (const Ref<UIOPlayerIconBase> icon =
                    button->Object().GetComponentInChildren<UIOPlayerIconBase>(Inactive::Include)) {
                icon->UpdateIcon(player, true);
            }
        }
        if (m_oldDefenseIcon) m_oldDefenseIcon->UpdateIcon(nullptr, Baseball::Position::NONE, false);
        KuiTools::SetActive(KuiTools::GetFromList(&m_defenseChangeSelectSprite, static_cast<int>(i)), false);
    }
}

// The handlers

void UIMiniBenchMenu::OnPushPosition(Ref<Engine::Button> button) {
    if (m_State == State::Close || !button) return;
    std::string name = button->Object().Name();
    // "Button2" and "2" both lead to index 2; the prefix is six characters long.
    if (name.starts_with("Button")) name.erase(0, 6);
    const std::optional<int> index = ParseNumber(name);
    if (!index || *index < 0 || *index >= kAttackButtonCount) return;
    // In the pitcher menu, index 1 moves the frame to the fielder place and opens the field grid;
    // another index moves it back and closes the grid. The comparison needs the old m_positionIdx,
    // so it comes before the assignment below.
    if (m_isPitcher && *index != m_positionIdx) {
        if (m_SpriteFrame) m_SpriteFrame->Object().SetLocalPosition(*index == 1 ? kFrameFielder : kFramePitcher);
        KuiTools::SetActive(m_defenseGridRoot, *index == 1);
    }
    m_positionIdx = *index;
    // Both calls read m_positionIdx, so it is set first. SetupIconList follows the grid switch
    // above because it turns the grid off again when it finds no candidates.
    SetupSelectButton();
    SetupIconList(false);
}

// The pressed button comes from Button::Current, and its object name must be a slot number from 0
// to kSlotCount - 1. Presses are dropped while the change dialog is closing.
void UIMiniBenchMenu::OnPushIcon() {
    if (m_State == State::Close || m_isDialogClosing) return;
    const Ref<Engine::Button> pressed = Engine::Button::Current();
    const std::optional<int> slot = pressed ? ParseNumber(pressed->Object().Name()) : std::nullopt;
    if (!slot || *slot < 0 || *slot >= kSlotCount) return;
    const PlayerPtr& incoming = m_Players[static_cast<size_t>(*slot)];
    if (IsFielderChange()) {
        // In a fielder change a second press on the same slot takes the pick back. Another slot
        // replaces it, and the dialog opens once a field player is picked too.
        if (*slot == m_selectNewPlayerIndex) {
            if (m_newDefenseIcon) m_newDefenseIcon->UpdateIcon(nullptr, Baseball::Position::NONE, false);
            m_selectNewPlayerIndex = -1;
            return;
        }
        if (m_newDefenseIcon) m_newDefenseIcon->UpdateIcon(incoming, Baseball::Position::NONE, false);
        m_selectNewPlayerIndex = *slot;
        OpenDefenseConfirmDialog();
        return;
    }
    if (!incoming || !m_ChangeDialog) return;
    PlayerPtr outgoing;
    if (m_isPitcher) {
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        outgoing = m_positionIdx == 0 && characters ? PlayerOf(characters->CurrentPitcherController()) : nullptr;
    } else {
        outgoing = GetAttackPlayerInfo();
    }
    m_ChangeDialog->UpdateIcon(outgoing, incoming, m_isPitcher, m_positionIdx);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button2, 1, false);
    ChangeTimerState(State::Dialog);
    m_isDialogClosing = false;
    std::string message;
    if (m_isPitcher) {
        m_ChangeDialog->SetPitcher();
        message = BenchText::Get("INGAME_MENU_CHANGE_M_PITCHER");
    } else {
        // Both figures belong to the incoming player: his own soul, and his soul at the position
        // he would take over. With 80 and 65 isError is true and the warning text is used; with 80
        // and 80 it is false. The dialog offers Yes and No in both cases.
        const Baseball::Position position = PositionOf(outgoing);
        const int soulOld = incoming->Soul();
        const int soulNew = incoming->GetDefenseChangeSoul(position);
        const bool isError = soulNew < soulOld;
        m_ChangeDialog->SetPosition(isError, position, soulOld, soulNew);
        message = BenchText::Get(isError ? "INGAME_MENU_CHANGE_M_BATTER_ERROR" : "INGAME_MENU_CHANGE_M_BATTER");
    }
    // The lambda copies the slot number, since `slot` is a local of this handler. The player is
    // looked up in m_Players again when Yes arrives.
    const int slotIndex = *slot;
    m_ChangeDialog->Open(
        BenchText::Get("INGAME_MENU_CHANGE_T"), message, UIDialog::Type::YesNo,
        Bind(this, [this, slotIndex](UIDialog::Result result) { OnChangeDialogResult(result, slotIndex); }), true);
}

void UIMiniBenchMenu::OnChangeDialogResult(UIDialog::Result result, int slot) {
    if (m_isDialogClosing) {
        m_isDialogClosing = false;
        return;
    }
    if (m_OnComplete && m_State != State::Close && result == UIDialog::Result::Yes) {
        CompleteDialogYes(slot);
    }
    if (m_ChangeDialog && m_ChangeDialog->IsShow()) {
        // The flag goes up before Close, so if Close reports its No through this same callback,
        // that call ends at the top and lowers the flag instead of being handled as a fresh
        // answer.
        m_isDialogClosing = true;
        m_ChangeDialog->Close(UIDialog::Result::No);
    }
}

// Both dialogs end here on Yes. An index out of range, such as the -1 of no pick, reports nothing;
// an empty slot reports id 0. m_CurrentSelection is set first, so it already holds the choice when
// OnComplete runs.
void UIMiniBenchMenu::CompleteDialogYes(int index) {
    if (index < 0 || index >= kSlotCount) return;
    m_CurrentSelection = m_Players[static_cast<size_t>(index)];
    OnComplete(true, m_CurrentSelection ? m_CurrentSelection->Id() : 0);
}

// Select sprite i belongs to button i, so the two lists must be in the same order. The match is by
// object address, and a null `selected` switches all the sprites off.
void UIMiniBenchMenu::SetSelectSprites(Ref<SceneObject> selected) {
    for (size_t i = 0; i < m_defenseChangeButton.size(); ++i) {
        const Ref<Engine::Button>& button = m_defenseChangeButton[i];
        const bool on = button && selected && &button->Object() == selected.Get();
        KuiTools::SetActive(KuiTools::GetFromList(&m_defenseChangeSelectSprite, static_cast<int>(i)), on);
    }
}

void UIMiniBenchMenu::ClearFieldPick() {
    m_selectOldPlayerInfo = nullptr;
    if (m_oldDefenseIcon) m_oldDefenseIcon->UpdateIcon(nullptr, Baseball::Position::NONE, false);
    SetSelectSprites(nullptr);
}

void UIMiniBenchMenu::OnPushPlayerIcon(Ref<Engine::Button> obj) {
    if (m_State == State::Close || !obj) return;
    const std::optional<RoleType> role = RoleOfName(obj->Object().Name());
    if (!role) return;
    const PlayerPtr player = DefenderIn(*role);
    // Pressing the picked fielder again undoes the pick. A role without a defender is ignored
    // below and leaves an earlier pick standing.
    if (player && player == m_selectOldPlayerInfo) {
        ClearFieldPick();
        return;
    }
    if (!player) return;
    m_selectOldPlayerInfo = player;
    if (m_oldDefenseIcon) m_oldDefenseIcon->UpdateIcon(player, PositionOf(player), false);
    SetSelectSprites(obj->Object());
    // Records that the field player was picked while no bench player was chosen;
    // OnDefenseDialogResult reads it to decide which pick a No takes back.
    if (m_selectNewPlayerIndex < 0) m_isFirstSelectOld = true;
    OpenDefenseConfirmDialog();
}

void UIMiniBenchMenu::OpenDefenseConfirmDialog() {
    // Both pick handlers call this, and it returns until both halves of the change are there, so
    // the player may pick them in either order.
    if (m_State == State::Close || m_selectNewPlayerIndex < 0 || !m_selectOldPlayerInfo || !m_ChangeDefenseDialog) {
        return;
    }
    const PlayerPtr& incoming = m_Players[static_cast<size_t>(m_selectNewPlayerIndex)];
    if (!incoming) return;
    // The menu's two icons give way to the dialog's own pair. OnDefenseDialogResult swaps them
    // back unless the menu has closed.
    KuiTools::SetActive(m_oldDefenseIcon, false);
    KuiTools::SetActive(m_newDefenseIcon, false);
    const Baseball::Position position = PositionOf(m_selectOldPlayerInfo);
    if (m_newDefenseIconForDialog) {
        m_newDefenseIconForDialog->UpdateIcon(incoming, position, false);
        KuiTools::SetActive(m_newDefenseIconForDialog, true);
    }
    if (m_oldDefenseIconForDialog) {
        m_oldDefenseIconForDialog->UpdateIcon(m_selectOldPlayerInfo, position, false);
        KuiTools::SetActive(m_oldDefenseIconForDialog, true);
    }
    // The same comparison as in OnPushIcon, at the picked field player's position: 70 falling to
    // 55 gives the warning text, 55 rising to 70 the plain one.
    const int soulOld = incoming->Soul();
    const int soulNew = incoming->GetDefenseChangeSoul(position);
    const bool isError = soulNew < soulOld;
    m_ChangeDefenseDialog->SetPosition(isError, position, soulOld, soulNew);
    m_ChangeDefenseDialog->Open(BenchText::Get("INGAME_MENU_CHANGE_T"),
                                BenchText::Get(isError ? "INGAME_MENU_CHANGE_M_ERROR" : "INGAME_MENU_CHANGE_M"),
                                UIDialog::Type::YesNo, Bind(this, &UIMiniBenchMenu::OnDefenseDialogResult));
}

void UIMiniBenchMenu::OnDefenseDialogResult(UIDialog::Result result) {
    if (m_State == State::Close) return;
    if (result == UIDialog::Result::Yes) {
        CompleteDialogYes(m_selectNewPlayerIndex);
    } else if (m_isFirstSelectOld) {
        // With the flag set, No drops the bench pick and keeps the field player, so another bench
        // player can be tried at the same position. Without it the field pick is dropped and the
        // bench player kept.
        if (m_newDefenseIcon) m_newDefenseIcon->UpdateIcon(nullptr, Baseball::Position::NONE, false);
        m_selectNewPlayerIndex = -1;
    } else {
        ClearFieldPick();
    }
    KuiTools::SetActive(m_oldDefenseIcon, true);
    KuiTools::SetActive(m_newDefenseIcon, true);
    KuiTools::SetActive(m_oldDefenseIconForDialog, false);
    KuiTools::SetActive(m_newDefenseIconForDialog, false);
}

}  // namespace Korvex
