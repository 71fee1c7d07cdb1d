#pragma once

#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/data/storage/LocalRecords.h"

namespace Korvex {

class DugoutPlayerIconContainer;

/// What every dugout list shares: the current sort and filter choice with the filter test, and the two-player choice
/// by which the order screen exchanges players. A first tap chooses a player, whereupon every slot that may not take
/// part in an exchange with him is disabled; a second tap chooses his partner; the Change state carries it out.
///
/// The filter lists are shared with the records that hand them over and compared by identity: a new choice is a new
/// list, even when it holds what the old one held. An absent or empty list keeps everyone.
class DugoutIconManager final : public SingletonComponent<DugoutIconManager> {
public:
    template <class T>
    using List = std::shared_ptr<const std::vector<T>>;
    using SortPtr = std::shared_ptr<const DugoutSort>;

    const std::vector<SortPtr>& SortList() const { return m_SortOffers; }
    const List<Baseball::Team>& FilterTeamList() const { return m_FilterTeamList; }
    const List<Baseball::Position>& FilterFielderList() const { return m_FilterFielderList; }
    const List<Baseball::Pitcher>& FilterPitcherList() const { return m_FilterPitcherList; }
    const List<int>& FilterRarityList() const { return m_FilterRarityList; }
    const SortPtr& CurrentSort() const { return m_CurrentSort; }
    bool SortAsc() const { return m_SortAsc; }
    const Ref<DugoutPlayerIconContainer>& ChangeIcon1() const { return m_ChangeIcon1; }
    const Ref<DugoutPlayerIconContainer>& ChangeIcon2() const { return m_ChangeIcon2; }

    /// Takes the stored choice of the dugout's lists, or of the player book's.
    void Setup(bool isDictionary);
    /// The choice of the dugout's lists; every list re-sorts and the choice is stored.
    void UpdateSort(List<Baseball::Team> teams, List<Baseball::Position> fielders, List<Baseball::Pitcher> pitchers,
                    List<int> rarities, SortPtr sort, bool asc);
    /// The player book's choice: the team filter stays as it is.
    void UpdateSort(List<Baseball::Position> fielders, List<Baseball::Pitcher> pitchers, List<int> rarities,
                    SortPtr sort, bool asc);
    /// True when the filter leaves the player out; false for no player.
    bool IsFilteredIcon(const UserCharaDataModel* userChara) const;
    bool IsFilteredIcon(const CardPtr& userChara) const { return IsFilteredIcon(userChara.get()); }

    /// A tap on a slot of the order screen.
    void SelectIcon(Ref<DugoutPlayerIconContainer> selectedIcon);
    void DeselectIcon();
    /// Shows the choice on every slot of the order screen.
    void DrawIcons();
    /// Whether the candidate may not be exchanged with the first choice.
    bool IsDisableIcon(const CardPtr& userChara, const CardPtr& selectedUserChara) const;
    /// The same person may stand in a deck once only.
    bool IsDisableIconCheckProfileId(const CardPtr& userChara, const CardPtr& selectedUserChara) const;
    /// Whether the exchange would put either player where he is weaker than his own soul.
    bool IsNotSuitIcon(const CardPtr& userChara) const;
    /// Faces load as slots are seen; there is nothing to stop.
    void StopPreloadTexture() {}

protected:
    void Initialize() override;

private:
    CardPtr SelectedPlayer() const;

    /// The sorts offered, as the template lists them.
    std::vector<DugoutSort> m_SortList;
    std::vector<SortPtr> m_SortOffers;
    List<Baseball::Team> m_FilterTeamList;
    List<Baseball::Position> m_FilterFielderList;
    List<Baseball::Pitcher> m_FilterPitcherList;
    List<int> m_FilterRarityList;
    SortPtr m_CurrentSort;
    bool m_SortAsc = false;
    Ref<DugoutPlayerIconContainer> m_ChangeIcon1;
    Ref<DugoutPlayerIconContainer> m_ChangeIcon2;

    REFLECT(DugoutIconManager, Component, m_SortList)
};

}  // namespace Korvex
