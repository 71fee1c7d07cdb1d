#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"

namespace Engine {
class Button;
class Label;
class Panel;
}  // namespace Engine

namespace Korvex {

class DugoutCollection;
class DugoutPlayerList;
class UIDialog;

/// The players offered for sale: up to 30 are chosen, with a running estimate of what they bring and the user's money.
/// Players of the five own decks, the leader and those the server lists as in use are never offered; a chosen player
/// whom the filters hide stays while chosen. The estimate is the client's own; the server quotes the price agreed to.
class UIDugoutSellList final : public DugoutPanel, public IDugoutPlayerPanel {
public:
    static constexpr int kSelectLimit = DugoutPanel::MaxUseCharaLimitSell;
    static constexpr int kCollectionMaxCount = 20;
    static constexpr float kCountSeconds = 0.3f;

    /// What one player is estimated to bring: by rarity 200, 1,500, 8,000 or 50,000, nothing for another rarity,
    /// and 10 for a material card whatever its rarity. The evolve level does not count.
    static int SellPreviewValue(const UserCharaDataModel& userChara);
    /// Whether the player gets a slot at all: not in one of the own decks, not the leader, not in use and not
    /// filtered out, unless he is chosen.
    static bool IsOffered(const UserCharaDataModel& userChara, bool selected);

    bool IsShow() const override { return KuiPanel::IsShow(); }
    const std::vector<Ref<DugoutPlayerIconContainer>>& PlayerIcons() const override { return m_Icons; }
    Ref<DugoutCollection> Collection() const override { return m_Collection; }
    void BuildList() override;
    void RebuildList() override;
    void OnPushPlayerButton(Ref<DugoutPlayerIconContainer> icon) override;
    bool OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer> /*icon*/) override { return false; }

    /// The chosen players, in the order they were chosen.
    CardList GetSelectCharaList() const;
    std::vector<uint64_t> GetSelectCharaIds() const;
    const OrderedMap<uint64_t, Ref<DugoutPlayerIconContainer>>& UseSelectIconDic() const { return m_UseSelectIconDic; }
    void ClearSelectCharaList();
    bool IsDisableCheck() const { return m_IsDisableCheck; }
    void SetIsDisableCheck(bool disable) { m_IsDisableCheck = disable; }
    /// The estimate of the chosen players.
    int64_t SellGoldSum() const;

    void Hide() override;

protected:
    void OnStart() override;
    void Draw() override;

private:
    void SetupSlot(const Ref<DugoutPlayerIconContainer>& icon, const CardPtr& player, bool build);
    void ApplyLimit();
    void UpdateSellGoldParam();
    void UpdateUserGoldParam();
    void DrawCounts();
    Ref<UIDialog> Dialog();

    Ref<DugoutPlayerList> m_PlayerList;
    Ref<SceneObject> m_CollectionParent;
    Ref<Engine::Label> m_GoldLabel;
    Ref<Engine::Label> m_UserGoldLabel;
    Ref<Engine::Button> m_Button;

    Ref<DugoutCollection> m_Collection;
    std::vector<Ref<DugoutPlayerIconContainer>> m_Icons;
    bool m_IsDisableCheck = false;
    OrderedMap<uint64_t, Ref<DugoutPlayerIconContainer>> m_UseSelectIconDic;
    int64_t m_SellGoldSum = 0;
    int64_t m_TmpGold = 0;
    int64_t m_TmpUserGold = 0;
    Engine::Tween m_GoldTween;
    Engine::Tween m_SellGoldTween;
    Ref<UIDialog> m_dialog;

    REFLECT(UIDugoutSellList, DugoutPanel, m_PlayerList, m_CollectionParent, m_GoldLabel, m_UserGoldLabel, m_Button)
};

/// The sale's confirmation: the price the server quotes, and a warning when a rare player is among those sold.
class UIDugoutSellCheck final : public DugoutPopupPanel {
public:
    static constexpr int kDepth = DugoutPanel::PopupDepth + 1;

    struct Data {
        int Money = 0;
        bool IsWarning = false;
    };

    void SetData(const Data& data, Action onClose);
    void OnPushYes();
    void OnPushNo();
    void Hide() override;

private:
    Ref<Engine::Label> m_GoldLabel;
    Ref<SceneObject> m_RarityWarningLabel;
    Action m_OnClose;

    REFLECT(UIDugoutSellCheck, DugoutPopupPanel, m_GoldLabel, m_RarityWarningLabel, OnPushYes, OnPushNo)
};

}  // namespace Korvex
