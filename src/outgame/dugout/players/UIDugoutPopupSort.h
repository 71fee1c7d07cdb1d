#pragma once

#include <memory>
#include <vector>

#include "src/core/text/MessageIdFwd.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class Button;
class Grid;
class Label;
}  // namespace Engine

namespace Korvex {

class DugoutButton;
class DugoutFilterPosition;
class DugoutFilterRarity;
class DugoutFilterTeam;
class DugoutSort;
class DugoutSortDirection;
class DugoutSortItem;

/// What both sort popups share: the rows of toggles, built once from their templates when the popup is first loaded,
/// and the buttons that switch whole sets of them. Nothing is stored until OK.
class UIDugoutPopupSortBase : public DugoutPopupPanel {
public:
    /// Redraws both direction marks for the sort just chosen.
    void OnChangeSort(const DugoutSort& sort);

    void OnClickTeamAll(Ref<DugoutButton> button);
    void OnClickTeamAll_On(Ref<DugoutButton> button);
    void OnClickTeamAll_Off(Ref<DugoutButton> button);
    void OnClickTeamCentral(Ref<DugoutButton> button);
    void OnClickTeamPacific(Ref<DugoutButton> button);
    void OnClickPositionAll(Ref<DugoutButton> button);
    void OnClickPositionFielder(Ref<DugoutButton> button);
    void OnClickPositionPitcher(Ref<DugoutButton> button);
    void OnClickPositionAll_On(Ref<DugoutButton> button);
    void OnClickPositionAll_Off(Ref<DugoutButton> button);
    void OnClickRarityAll(Ref<DugoutButton> button);
    void OnClickRarityAll_On(Ref<DugoutButton> button);
    void OnClickRarityAll_Off(Ref<DugoutButton> button);

    const std::vector<Ref<DugoutFilterTeam>>& FilterTeamList() const { return m_FilterTeamList; }
    const std::vector<Ref<DugoutFilterPosition>>& FilterPositionList() const { return m_FilterPositionList; }
    const std::vector<Ref<DugoutFilterRarity>>& FilterRarityList() const { return m_FilterRarityList; }
    const std::vector<Ref<DugoutSortItem>>& SortItemList() const { return m_SortItemList; }
    const std::vector<Ref<DugoutSortDirection>>& SortDirectionList() const { return m_SortDirectionList; }

protected:
    void OnStart() override;
    /// True: exactly one club.
    virtual bool UniqueTeam() const { return false; }

    /// The choice read off the toggles; empty lists where nothing is checked.
    struct Choice {
        std::vector<Baseball::Team> teams;
        std::vector<Baseball::Position> fielders;
        std::vector<Baseball::Pitcher> pitchers;
        std::vector<int> rarities;
        std::shared_ptr<const DugoutSort> sort;
        bool asc = false;
    };
    Choice ReadChoice() const;
    /// Positions, roles, rarities and the direction as the icon manager holds them.
    void DrawFilters();
    void OpenDialog(MessageId title, MessageId message);

    Ref<Engine::Grid> m_FilterTeamGrid;
    Ref<Engine::Grid> m_FilterPositionGrid;
    Ref<Engine::Grid> m_FilterRarityGrid;
    Ref<Engine::Grid> m_SortGrid;
    Ref<Engine::Grid> m_SortDirectionGrid;
    std::vector<Ref<DugoutFilterTeam>> m_FilterTeamList;
    std::vector<Ref<DugoutFilterTeam>> m_FilterTeamCentralList;
    std::vector<Ref<DugoutFilterTeam>> m_FilterTeamPacificList;
    std::vector<Ref<DugoutFilterPosition>> m_FilterPositionList;
    std::vector<Ref<DugoutFilterPosition>> m_FilterPositionFielderList;
    std::vector<Ref<DugoutFilterPosition>> m_FilterPositionPitcherList;
    std::vector<Ref<DugoutFilterRarity>> m_FilterRarityList;
    std::vector<Ref<DugoutSortItem>> m_SortItemList;
    std::vector<Ref<DugoutSortDirection>> m_SortDirectionList;

    REFLECT(UIDugoutPopupSortBase, DugoutPopupPanel, m_FilterTeamGrid, m_FilterPositionGrid, m_FilterRarityGrid,
            m_SortGrid, m_SortDirectionGrid, OnClickTeamAll, OnClickTeamAll_On, OnClickTeamAll_Off, OnClickTeamCentral,
            OnClickTeamPacific, OnClickPositionAll, OnClickPositionFielder, OnClickPositionPitcher,
            OnClickPositionAll_On, OnClickPositionAll_Off, OnClickRarityAll, OnClickRarityAll_On, OnClickRarityAll_Off)
};

/// The sort popup of the dugout's own lists: clubs, positions, roles, rarities, sort and direction, stored for the
/// dugout's lists.
class UIDugoutPopupSort final : public UIDugoutPopupSortBase {
public:
    void OnClickExecuteButton(Ref<DugoutButton> button);

protected:
    void Draw() override;

    REFLECT(UIDugoutPopupSort, UIDugoutPopupSortBase, OnClickExecuteButton)
};

/// The player book's popup: the one club and the season whose page is shown, and the book's own filters and sort.
class UIDugoutPopupSortDirectory final : public UIDugoutPopupSortBase {
public:
    void OnClickExecuteButton(Ref<DugoutButton> button);
    void OnClickSeasonLeft();
    void OnClickSeasonRight();
    int Season() const { return m_season; }

protected:
    void Draw() override;
    bool UniqueTeam() const override { return true; }

private:
    void UpdateSeason();
    void Apply(const Choice& choice);

    Ref<Engine::Label> m_seasonLabel;
    Ref<Engine::Button> m_seasonLeft;
    Ref<Engine::Button> m_seasonRight;
    int m_season = 0;
    std::vector<int> m_seasonList;

    REFLECT(UIDugoutPopupSortDirectory, UIDugoutPopupSortBase, m_seasonLabel, m_seasonLeft, m_seasonRight,
            OnClickExecuteButton, OnClickSeasonLeft, OnClickSeasonRight)
};

}  // namespace Korvex
