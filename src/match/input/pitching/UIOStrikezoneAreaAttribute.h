#pragma once

#include <array>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

class PlayerStats;

/// The nine cells over a strike zone that colour the batter's weak and strong areas, three a row from the top, inner
/// to outer as a right-handed batter sees them. The cells keep their designed proportions when the frame is resized
/// to the zone.
class UIOStrikezoneAreaAttribute final : public KuiObject {
public:
    static constexpr int kAreaCount = 9;

    void Show() override;
    void SetupStrikeZone();
    void UpdateArea(const PlayerStats& stats);
    void UpdateAreaSprite(const Ref<Engine::Sprite>& cell, StrikezoneAreaAttribute attribute) const;
    /// The batter's area shown in a cell: inner and outer columns change places for a left-handed batter.
    static int AreaOfCell(int cell, bool leftHanded) { return leftHanded ? cell - 2 * (cell % 3) + 2 : cell; }

protected:
    void Initialize() override;

private:
    std::vector<Ref<Engine::Sprite>> m_Areas;
    Ref<Engine::Sprite> m_StrikeZone;
    Vector2 m_StrikeZonePerfectSize;
    Vector2 m_AreaPerfectSize;
    std::array<Vector2, kAreaCount> m_AreaAnchorRate{};
    Color m_WellColor{1, 0.35F, 0.25F, 0.55F};
    Color m_WeekColor{0.25F, 0.55F, 1, 0.55F};

    REFLECT(UIOStrikezoneAreaAttribute, KuiObject, m_Areas, m_StrikeZone, m_WellColor, m_WeekColor)
};

}  // namespace Korvex
