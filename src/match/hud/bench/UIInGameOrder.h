#pragma once

#include <memory>
#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvex {

class TeamInfo;

/// A keyboard tool: lists the fielding team's lineup and bench with each player's fielding role, and exchanges a
/// lineup player with a bench player. The key 1 shows it and 9 hides it; the arrows move the cursor, a press on a row
/// picks the source and then the destination.
class UIInGameOrder final : public KuiPanel {
public:
    NESTED_ENUM(State, int32_t, SelectSourcePlayer, SelectDestinatePlayer, SelectSourceRole, SelectDestinateRole)
    static constexpr int NoneIndex = -1;

    void Show() override;
    void OnPushMainItem(Ref<Engine::Button> src);
    void OnPushBenchItem(Ref<Engine::Button> src);
    void OnPushBack();

    State CurrentState() const { return m_State; }
    int CursorSrc() const { return m_CursorSrc; }
    int CursorDst() const { return m_CursorDst; }
    int TeamIndex() const { return m_TeamIndex; }
    /// Row `row` of the one cursor space: lineup rows first, then the bench rows.
    void PushRow(int row);
    /// Moves the cursor of the current state by one row, wrapping over the listed side's member count.
    void MoveCursor(bool up);
    static int WrapCursor(int cursor, bool up, int count);

protected:
    void Initialize() override;
    void OnUpdate() override;
    void OnPlayingUpdate() override;
    void Draw() override;

private:
    bool IsValidSwap() const;
    void ExecuteSwap();
    int LineupRows() const { return static_cast<int>(m_ListMainNames.size()); }

    Ref<Engine::Label> m_LbTeamName;
    Ref<SceneObject> m_GridOrders;
    Ref<SceneObject> m_GridBench;

    bool bShow = false;
    std::vector<Ref<Engine::Label>> m_ListMainNames;
    std::vector<Ref<Engine::Label>> m_ListBenchNames;
    std::shared_ptr<TeamInfo> m_CurrentTeam;
    int m_TeamIndex = 0;
    State m_State = State::SelectSourcePlayer;
    int m_CursorSrc = 0;
    int m_CursorDst = NoneIndex;

    REFLECT(UIInGameOrder, KuiPanel, m_LbTeamName, m_GridOrders, m_GridBench, OnPushMainItem, OnPushBenchItem,
            OnPushBack)
};

}  // namespace Korvex
