#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/RecordsFwd.h"
#include "src/game/registry/SceneObjectMapping.h"

namespace Korvex {

class PlayerInfo;

/// The gacha scene's draw data: the prices, the effect templates, the players on show and the players and bonus items
/// of the last draw. It also reports taps for the draw effects: `isTap` is true only in the frame of a release.
class GachaManager final : public SingletonComponent<GachaManager> {
public:
    static constexpr int GACHA_ONCE_DIA = 25;
    static constexpr int GACHA_SET_DIA = 250;

    NESTED_ENUM(EffectType, int, Rarity1 = 0, Rarity2 = 1, Rarity3 = 2, Rarity4 = 3, RootEffect = 4, GachaNumber_0 = 5,
                GachaNumber_1 = 6, GachaNumber_2 = 7, GachaNumber_3 = 8, GachaNumber_4 = 9, GachaNumber_5 = 10,
                GachaNumber_6 = 11, GachaNumber_7 = 12, GachaNumber_8 = 13, GachaNumber_9 = 14, RootElevenEffect = 15,
                Stadium = 16)

    /// A bonus item of a draw: an item id and its count.
    struct ItemList {
        int m_itemId = 0;
        int m_num = 0;

        REFLECT_RECORD(ItemList, void, m_itemId, m_num)
    };

    class EffectTemplate : public EffectObjectTemplate<EffectType> {
        REFLECT_RECORD(EffectTemplate, EffectObjectTemplate<EffectType>)
    };
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;
    using PlayerList = std::vector<std::shared_ptr<PlayerInfo>>;

    Mapping* effectMapping() const { return m_effectMapping.get(); }
    const PlayerList& charaGachaCabinetListPlayerInfo() const { return m_charaGachaCabinetListPlayerInfo; }
    const PlayerList& drawCharaGachaPlayerInfos() const { return m_drawCharaGachaPlayerInfos; }
    /// Index for index with the drawn players; an entry may be empty.
    const std::vector<std::optional<ItemList>>& itemList() const { return m_itemList; }
    /// The bonus item of drawn player `index`, if the list has one there.
    std::optional<ItemList> ItemAt(size_t index) const {
        return index < m_itemList.size() ? m_itemList[index] : std::nullopt;
    }
    bool isTap() const { return m_isTap; }
    bool TouchEnable() const { return m_TouchEnable; }
    void SetTouchEnable(bool value) { m_TouchEnable = value; }

    void CreateCharaGachaCabinetListPlayerInfo(const CardList& ucdms);
    void CreateDrawCharaGachaPlayerInfo(const CardList& ucdms, const std::vector<std::string>& itemList);

    /// Listens to the touches; `Shutdown` stops.
    void Setup();
    void Shutdown();

    /// A bonus item entry as the draw answers it, "id:count"; anything else is no item.
    static std::optional<ItemList> ParseItem(const std::string& entry);

protected:
    void Initialize() override;
    void OnDestroyed() override;
    void OnLateFrame() override { m_isTap = false; }

private:
    static void Build(const CardList& ucdms, PlayerList& players);
    void OnTouchDown(Vector2 position);
    void OnTouchUp(Vector2 position);

    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<Mapping> m_effectMapping;
    PlayerList m_charaGachaCabinetListPlayerInfo;
    PlayerList m_drawCharaGachaPlayerInfos;
    std::vector<std::optional<ItemList>> m_itemList;
    bool m_isTouch = false;
    bool m_isTap = false;
    bool m_TouchEnable = false;

    REFLECT(GachaManager, Component, m_effectTemplates)
};

}  // namespace Korvex
