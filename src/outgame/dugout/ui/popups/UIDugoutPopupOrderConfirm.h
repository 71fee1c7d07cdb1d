#pragma once

#include <cstdint>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class UIOPlayerIconBase;

/// One line of a deck list: the player's name, rarity, short position and batting slot, framed apart when his place
/// or slot differs on the other side of the comparison.
class DugoutOrderConfirmPlayer final : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Parts/DugoutOrderConfirmPlayer";

    static Ref<DugoutOrderConfirmPlayer> Instantiate(Ref<SceneObject> parent);

    /// Shows the new place and slot (1 to 9, 0 for none); the line is marked changed when either differs from the
    /// old one.
    void SetUserChara(const CardPtr& userChara, Baseball::Position oldPosition, Baseball::Position newPosition,
                      int oldLineup, int newLineup);
    /// The line is empty: nobody holds its place.
    void Clear();
    bool IsChanged() const;

private:
    Ref<Engine::Sprite> m_FrameSprite;
    Ref<Engine::Sprite> m_ChangeFrameSprite;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_PositionLabel;
    Ref<SceneObject> m_objPosition;
    Ref<Engine::Sprite> m_LineupSprite;
    Ref<Engine::Sprite> m_LineupFrameSprite;
    Ref<SceneObject> m_HighLightObj;
    Ref<SceneObject> m_transNoPosName;
    Ref<Engine::Sprite> m_spriteRaritie;
    /// Where the name stands on a line with a batting slot, noted before it is first moved.
    std::optional<Vector3> m_NameAtSlot;

    REFLECT(DugoutOrderConfirmPlayer, Component, m_FrameSprite, m_ChangeFrameSprite, m_NameLabel, m_PositionLabel,
            m_objPosition, m_LineupSprite, m_LineupFrameSprite, m_HighLightObj, m_transNoPosName, m_spriteRaritie)
};

/// The deck's soul before and after its unsaved changes, and the whole deck in five lists: the nine batters in
/// batting order, the bench, the starters, the relievers and the closer. Two tabs show the deck as it will be saved
/// and as it was saved; on either, each player whose place or slot differs on the other side is highlighted.
class UIDugoutPopupOrderConfirm final : public DugoutPopupPanel {
public:
    NESTED_ENUM(TabType, int, After = 0, Before = 1)

    struct TabObject {
        Ref<SceneObject> defaultTab;
        Ref<SceneObject> selectTab;
        Ref<Engine::Button> button;

        REFLECT_RECORD(TabObject, void, defaultTab, selectTab, button)
    };

    struct DugoutPlayerInfo {
        Baseball::Position pos = Baseball::Position::NONE;
        uint64_t userCharaId = 0;
    };

    /// "[ff3333](+12)[-]" for a rise, "[2299ff](-5)[-]" for a fall, nothing for none.
    static std::string SoulDiffText(int diff);
    /// By position, NONE last; the sort is stable.
    static void SortByPosition(std::vector<DugoutPlayerInfo>& infos);

    void OnClickedAfterTab() { ChangeTab(TabType::After); }
    void OnClickedBeforeTab() { ChangeTab(TabType::Before); }
    void ChangeTab(TabType tabType);
    void Refresh();
    bool IsShowOriginDeck() const { return m_TabType == TabType::Before; }

    /// The lines made so far for the batters, the bench, the starters, the relievers and the closer.
    const std::vector<Ref<DugoutOrderConfirmPlayer>>& Lines(int list) const { return m_Templates[list]; }

protected:
    void Draw() override;

private:
    void AddDugoutOrderConfirmPlayer(size_t templateIndex, std::vector<Ref<DugoutOrderConfirmPlayer>>& refTemplates,
                                     Ref<SceneObject> parent, uint64_t userCharaId, int order);
    void Fill(size_t list, const std::vector<uint64_t>& ids, int firstOrder);

    std::vector<TabObject> m_contentTab;
    Ref<Engine::Label> m_OrderSoulChangingBefore;
    Ref<Engine::Label> m_OrderSoulChangingAfter;
    Ref<Engine::Label> m_labelSoulDiff;
    Ref<Engine::Grid> m_gridStamenFielder;
    Ref<Engine::Grid> m_gridBenchFielder;
    Ref<Engine::Grid> m_gridStarter;
    Ref<Engine::Grid> m_gridReliever;
    Ref<Engine::Grid> m_gridCloser;
    std::array<std::vector<Ref<DugoutOrderConfirmPlayer>>, 5> m_Templates;
    std::vector<DugoutPlayerInfo> m_playerInfos;
    std::vector<uint64_t> m_benchFielders;
    std::vector<uint64_t> m_starters;
    std::vector<uint64_t> m_relievers;
    std::vector<uint64_t> m_closers;
    TabType m_TabType = TabType::After;

    REFLECT(UIDugoutPopupOrderConfirm, DugoutPopupPanel, m_contentTab, m_OrderSoulChangingBefore,
            m_OrderSoulChangingAfter, m_labelSoulDiff, m_gridStamenFielder, m_gridBenchFielder, m_gridStarter,
            m_gridReliever, m_gridCloser, OnClickedAfterTab, OnClickedBeforeTab)
};

}  // namespace Korvex
