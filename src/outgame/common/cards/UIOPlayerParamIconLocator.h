#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/widgets/Label.h"
#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

/// Where a player parameter icon draws its figures: the places of its rank marks and the look of its labels, per page.
class UIOPlayerParamIconLocator final : public Engine::Asset {
public:
    /// One figure label. The place is spelt as the data spells it.
    struct LabelSetting {
        Vector3 positon;
        Vector2 size{22, 22};
        int fontSize = 18;
        Engine::TextAlign alignment = Engine::TextAlign::Automatic;
        Engine::Pivot pivot = Engine::Pivot::Center;

        REFLECT_RECORD(LabelSetting, void, positon, size, fontSize, alignment, pivot)
    };

    /// The place of a fielding position's rank.
    struct PositionRank {
        Baseball::Position position{};
        Vector3 locator;

        REFLECT_RECORD(PositionRank, void, position, locator)
    };

    /// The place of a breaking ball's rank by the way it breaks.
    struct BreakingRank {
        PitchDirection direction{};
        Vector3 locator;

        REFLECT_RECORD(BreakingRank, void, direction, locator)
    };

    const std::vector<Vector3>& FielderParamRankLocator() const { return m_FielderParamRankLocator; }
    const std::vector<Vector3>& PitcherParamRankLocator() const { return m_PitcherParamRankLocator; }
    const LabelSetting& PitcherParamSpeedLabelSetting() const { return m_PitcherParamSpeedLabelSetting; }
    const std::vector<PositionRank>& PositionRankLocator() const { return m_PositionRankLocator; }
    const std::vector<BreakingRank>& BreakingRankLocator() const { return m_BreakingRankLocator; }
    const std::vector<LabelSetting>& FielderRecodeLabelSetting() const { return m_FielderRecodeLabelSetting; }
    const std::vector<LabelSetting>& PitcherRecodeLabelSetting() const { return m_PitcherRecodeLabelSetting; }

private:
    std::vector<Vector3> m_FielderParamRankLocator;
    std::vector<Vector3> m_PitcherParamRankLocator;
    LabelSetting m_PitcherParamSpeedLabelSetting;
    std::vector<PositionRank> m_PositionRankLocator;
    std::vector<BreakingRank> m_BreakingRankLocator;
    std::vector<LabelSetting> m_FielderRecodeLabelSetting;
    std::vector<LabelSetting> m_PitcherRecodeLabelSetting;

    REFLECT(UIOPlayerParamIconLocator, Engine::Asset, m_FielderParamRankLocator, m_PitcherParamRankLocator,
            m_PitcherParamSpeedLabelSetting, m_PositionRankLocator, m_BreakingRankLocator, m_FielderRecodeLabelSetting,
            m_PitcherRecodeLabelSetting)
};

}  // namespace Korvex
