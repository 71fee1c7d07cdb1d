#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/Prelude.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

class UIDugoutPopupLineupPlayerIcon;

/// Fills one row of a full batting-order list with a card: the order number, the batting hand, the name, the soul
/// as up to four digit sprites centred on the row's soul place, four parameters (trajectory, meet, power, running)
/// and the card icon. It holds the row's widgets and owns none of them.
class UIHelperOrderFullItem {
public:
    static constexpr int PARAM_NUM = 4;
    static constexpr int SOUL_DIGITS = 4;

    NESTED_ENUM(DisplayType, int, Full, PinchBatter, PinchRunner, Defender)

    /// One parameter: its rank icon and its value.
    struct ParamItem {
        Ref<Engine::Sprite> m_rank;
        Ref<Engine::Label> m_param;

        /// The rank icon of the value's letter rank.
        void Set(int param) const;
        /// The trajectory icon of the value.
        void SetBallistic(int param) const;

        REFLECT_RECORD(ParamItem, void, m_rank, m_param)
    };

    UIHelperOrderFullItem(Ref<Engine::Label> num, Ref<Engine::Label> position, Ref<Engine::Label> name,
                          Ref<Engine::Sprite> select, std::array<Ref<Engine::Sprite>, SOUL_DIGITS> souls,
                          std::array<ParamItem, PARAM_NUM> params, Ref<UIDugoutPopupLineupPlayerIcon> icon);

    void Init(int num, Ref<SceneObject> owner);
    void SetNum(int num);
    /// Every display type draws the row the same way.
    void SetData(DisplayType type, const CardPtr& model);
    const CardPtr& model() const { return m_model; }
    /// Leading zeros are hidden; a soul above 9999 shows 9 in the thousands place.
    void SetSoul(int soul);
    /// Shows or hides the selection frame and raises its depth by `depth` on every call.
    void ShowSelect(bool isShow, int depth);
    void SetupDisplayMode(DisplayType) {}
    void OnPushInfo() {}

    /// The four digits of a soul, thousands first, each clamped to 0..9.
    static std::array<int, SOUL_DIGITS> SoulDigits(int soul);

private:
    Ref<SceneObject> m_Owner;
    Ref<Engine::Label> m_num;
    Ref<Engine::Label> m_position;
    Ref<Engine::Label> m_name;
    Ref<Engine::Sprite> m_select;
    std::array<Ref<Engine::Sprite>, SOUL_DIGITS> m_souls;
    std::array<ParamItem, PARAM_NUM> m_params;
    CardPtr m_model;
    Ref<UIDugoutPopupLineupPlayerIcon> m_icon;
};

}  // namespace Korvex
