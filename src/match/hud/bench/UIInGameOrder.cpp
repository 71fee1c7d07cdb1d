/*
 * Runs a two-step pick over one row numbering, lineup rows first and bench rows after them.
 * Initialize names the labels' objects by index, the press handlers read that number back from the
 * button's object, and PushRow takes it as source or destination depending on m_State. A valid
 * pair is swapped through InGameCharacterManager. Draw then rewrites the texts and colours from
 * the team, so it has to follow a change of cursor or state.
 */
#include "src/match/hud/bench/UIInGameOrder.h"

#include <charconv>

#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGameOrder)

namespace {

const Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};
const Color kCyan{0.0F, 1.0F, 1.0F, 1.0F};
const Color kRed{1.0F, 0.0F, 0.0F, 1.0F};

// Accepts a name only if the whole of it is a number: "12" gives 12, while "12a" stops at the
// letter and gives nothing, as does an empty name. The press is then ignored.
std::optional<int> IndexOf(const Ref<Engine::Button>& button) {
    if (!button) return std::nullopt;
    const std::string& name = button->Object().Name();
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

// An empty slot gives an empty text, which wipes what the row showed before. A player without an
// order in the team is still listed, with the Unassigned role.
std::string RowText(int number, const std::shared_ptr<PlayerInfo>& player, const TeamInfo& team) {
    if (!player) return {};
    const TeamInfo::OrderPtr order = team.GetOrderFromPlayerId(player->Id());
    const RoleType role = order ? order->DefenseRole() : RoleType::Unassigned;
    return std::to_string(number) + ": " + KuiTools::ConvertUnicodeToUTF8(player->Name()) + " > " +
           std::string(EnumName(role));
}

}  // namespace

void UIInGameOrder::Initialize() {
    bShow = false;
    const auto collect = [](const Ref<SceneObject>& grid, std::vector<Ref<Engine::Label>>& labels) {
        labels.clear();
        if (!grid) return;
        // Inactive children are collected too, so a row hidden at this moment still takes its
        // index and the rows after it keep theirs. Both grids count from 0; OnPushBenchItem adds
        // the lineup size afterwards.
        labels = grid->GetComponentsInChildren<Engine::Label>(Inactive::Include);
        // A press reports its row by the object's name.
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->Object().SetName(std::to_string(i));
    };
    collect(m_GridOrders, m_ListMainNames);
    collect(m_GridBench, m_ListBenchNames);
}

void UIInGameOrder::Show() {
    if (!bShow) {
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        const bool top = !book || book->IsCurrentTop();
        // The home team, index 1, fields in the top half and the away team, index 0, in the bottom
        // half. Without a score book the top half is assumed.
        m_TeamIndex = top ? 1 : 0;
        KuiTools::SetLabelText(m_LbTeamName, top ? "ホームチーム" : "アウェイチーム");
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        m_CurrentTeam = global ? global->GetTeamInfo(m_TeamIndex) : nullptr;
    }
    KuiPanel::Show();
}

// Also takes NoneIndex, where m_CursorDst starts: with 25 members, -1 goes to 24 on up and to 0 on
// down. At the ends, 0 goes up to 24 and 24 goes down to 0. An empty list gives 0.
int UIInGameOrder::WrapCursor(int cursor, bool up, int count) {
    if (count <= 0) return 0;
    if (up) return cursor <= 0 ? count - 1 : cursor - 1;
    return cursor >= count - 1 ? 0 : cursor + 1;
}

void UIInGameOrder::MoveCursor(bool up) {
    const int count = m_CurrentTeam ? m_CurrentTeam->AllMemberCount() : 0;
    if (m_State == State::SelectSourcePlayer) {
        m_CursorSrc = WrapCursor(m_CursorSrc, up, count);
    } else if (m_State == State::SelectDestinatePlayer) {
        m_CursorDst = WrapCursor(m_CursorDst, up, count);
    }
    Draw();
}

void UIInGameOrder::OnUpdate() {
    if (Engine::Input::KeyWentDown(Engine::Key::Digit1)) Show();
    if (Engine::Input::KeyWentDown(Engine::Key::Digit9)) Hide();
}

void UIInGameOrder::OnPlayingUpdate() {
    if (Engine::Input::KeyWentDown(Engine::Key::Up)) MoveCursor(true);
    if (Engine::Input::KeyWentDown(Engine::Key::Down)) MoveCursor(false);
}

void UIInGameOrder::OnPushMainItem(Ref<Engine::Button> src) {
    if (const std::optional<int> index = IndexOf(src)) PushRow(*index);
}

void UIInGameOrder::OnPushBenchItem(Ref<Engine::Button> src) {
    // Shifts the bench index into the common row space: with 9 lineup rows, the bench object named
    // "2" is row 11.
    if (const std::optional<int> index = IndexOf(src)) PushRow(*index + LineupRows());
}

void UIInGameOrder::PushRow(int row) {
    if (m_State == State::SelectSourcePlayer) {
        m_CursorSrc = row;
        m_State = State::SelectDestinatePlayer;
    } else if (m_State == State::SelectDestinatePlayer) {
        m_CursorDst = row;
        // The check has to run before the state returns to SelectSourcePlayer, because IsValidSwap
        // accepts nothing but SelectDestinatePlayer. After an accepted pair m_CursorDst keeps its
        // row, so Draw still paints it red during the next source pick; a refused pair clears it.
        if (IsValidSwap()) {
            ExecuteSwap();
        } else {
            m_CursorDst = NoneIndex;
        }
        m_State = State::SelectSourcePlayer;
    }
    Draw();
}

// Exactly one of the two rows must be on the bench. With 9 lineup rows, 3 and 11 pass, while 3 and
// 5 or 10 and 11 fail. The test for a negative destination is needed because NoneIndex would
// otherwise count as a lineup row.
bool UIInGameOrder::IsValidSwap() const {
    const int lineup = LineupRows();
    const bool srcBench = m_CursorSrc >= lineup;
    const bool dstBench = m_CursorDst >= lineup;
    return m_State == State::SelectDestinatePlayer && m_CursorSrc != m_CursorDst && m_CursorDst >= 0 &&
           srcBench != dstBench;
}

void UIInGameOrder::ExecuteSwap() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!m_CurrentTeam || !characters) return;
    const int lineup = LineupRows();
    // The pair may be picked in either order, so it is sorted here into lineup and bench. With 9
    // lineup rows, source 11 and destination 3 give main 3 and bench 11, and GetBench is asked for
    // 11 - 9 = 2.
    const int main = m_CursorSrc < lineup ? m_CursorSrc : m_CursorDst;
    const int bench = m_CursorSrc < lineup ? m_CursorDst : m_CursorSrc;
    const std::shared_ptr<PlayerInfo> mainPlayer = m_CurrentTeam->GetBatter(main);
    const std::shared_ptr<PlayerInfo> benchPlayer = m_CurrentTeam->GetBench(bench - lineup);
    const Ref<OrderInfo> mainOrder = mainPlayer ? mainPlayer->Order() : nullptr;
    const Ref<OrderInfo> benchOrder = benchPlayer ? benchPlayer->Order() : nullptr;
    // If either slot has no player or no order, nothing is exchanged.
    if (mainOrder && benchOrder) characters->SwapOrder(*mainOrder, *benchOrder);
}

// Steps back one stage: from the destination pick it returns to the source pick and keeps the
// source cursor, and from the source pick it closes the panel.
void UIInGameOrder::OnPushBack() {
    if (m_State == State::SelectSourcePlayer) {
        Hide();
    } else if (m_State == State::SelectDestinatePlayer) {
        m_State = State::SelectSourcePlayer;
        m_CursorDst = NoneIndex;
        Draw();
    }
}

void UIInGameOrder::Draw() {
    if (!m_CurrentTeam) return;
    const bool selecting = m_State == State::SelectSourcePlayer || m_State == State::SelectDestinatePlayer;
    const auto paint = [&](const Ref<Engine::Label>& label, int row) {
        if (!label || !selecting) return;
        // The destination wins when both cursors stand on the same row.
        label->SetColor(row == m_CursorDst ? kRed : row == m_CursorSrc ? kCyan : kWhite);
    };
    for (size_t i = 0; i < m_ListMainNames.size(); ++i) {
        const int row = static_cast<int>(i);
        KuiTools::SetLabelText(m_ListMainNames[i], RowText(row + 1, m_CurrentTeam->GetBatter(row), *m_CurrentTeam));
        paint(m_ListMainNames[i], row);
    }
    for (size_t j = 0; j < m_ListBenchNames.size(); ++j) {
        const int index = static_cast<int>(j);
        KuiTools::SetLabelText(m_ListBenchNames[j], RowText(index + 1, m_CurrentTeam->GetBench(index), *m_CurrentTeam));
        // The printed number restarts at 1 for the bench, but the colour is decided by the common
        // row, the same value the cursors hold.
        paint(m_ListBenchNames[j], index + LineupRows());
    }
}

}  // namespace Korvex
