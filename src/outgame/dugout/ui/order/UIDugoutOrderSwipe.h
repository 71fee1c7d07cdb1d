#pragma once

#include <cstdint>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/ui/DugoutSwipePanel.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"

namespace Engine {
class Button;
}

namespace Korvex {

class DugoutCollection;
class DugoutPlayerIconContainer;
class DugoutPlayerList;

/// A member place of a deck on a screen: the position it shows, and the tile slot made for whoever stands there.
class DugoutStartingMember final : public Component {
public:
    Baseball::Position Position() const { return m_Position; }
    void SetPosition(Baseball::Position position) { m_Position = position; }
    /// Unset while the deck has nobody at the place.
    Ref<DugoutPlayerIconContainer> PlayerIcon() const { return m_PlayerIcon; }
    void SetPlayerIcon(Ref<DugoutPlayerIconContainer> icon) { m_PlayerIcon = icon; }

private:
    Baseball::Position m_Position = Baseball::Position::NONE;
    Ref<DugoutPlayerIconContainer> m_PlayerIcon;

    REFLECT(DugoutStartingMember, Component, m_Position)
};

/// The order screen: three pages of the current deck's member places (the batting nine, the pitching staff, the bench
/// above the farm list of the players in no place). A tap chooses a player for an exchange, a long press opens his
/// card. The slots are made on the first draw and then only filled again; the farm always has `MaxCapacity` slots.
class UIDugoutOrderSwipe final : public DugoutSwipePanel, public IDugoutPlayerPanel {
public:
    NESTED_ENUM(Page, int, FielderStarting = 0, Pitcher = 1, Farm = 2)

    Ref<DugoutSwipePartsPanel> SwipePartsPanel() const override;
    void OnChangePage(int page) override;
    /// The pages and the farm list together.
    void SetScrollEnable(bool enable) override;

    bool IsShow() const override { return KuiPanel::IsShow(); }
    const std::vector<Ref<DugoutPlayerIconContainer>>& PlayerIcons() const override { return m_PlayerIcons; }
    Ref<DugoutCollection> Collection() const override { return m_FarmCollection; }
    void BuildList() override;
    void RebuildList() override;
    void OnPushPlayerButton(Ref<DugoutPlayerIconContainer> container) override;
    bool OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer> container) override;

    /// Marks the slots for filling again: at once while shown, else at the next draw.
    void SetDirty();
    /// Puts the players of `userCharaMap` into the farm slots.
    void RebuildFarm(const OrderedMap<uint64_t, CardPtr>& userCharaMap, const std::vector<uint64_t>& newIdList);
    /// The farm's sort button is off while a farm player is chosen first, or two players are chosen.
    void UpdateSortButton();
    void DisableAutoOrderButton(bool disable);
    void DisableLineupButton(bool disable);
    const std::vector<Ref<DugoutStartingMember>>& StartingMembers() const { return m_StartingMemberList; }

protected:
    void OnStart() override;
    void Draw() override;

private:
    /// Taps choose players only while the order screen is the current state.
    bool IsOrderCurrent() const;

    Ref<SceneObject> Button;
    std::vector<Ref<Engine::Button>> m_AutoOrderButton;
    std::vector<Ref<Engine::Button>> m_LineupButton;
    Ref<DugoutPlayerList> m_PlayerList;
    std::vector<Ref<DugoutStartingMember>> m_StartingMemberList;
    Ref<SceneObject> m_FarmCollectionParent;
    Ref<DugoutCollection> m_FarmCollection;
    std::vector<Ref<DugoutPlayerIconContainer>> m_PlayerIcons;

    REFLECT(UIDugoutOrderSwipe, DugoutSwipePanel, Button, m_AutoOrderButton, m_LineupButton, m_PlayerList,
            m_FarmCollectionParent)
};

}  // namespace Korvex
