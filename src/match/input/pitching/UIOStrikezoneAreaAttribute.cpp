/*
 * Keeps a grid of cells fitted to a strike zone frame and colours it from the batter's statistics.
 * Initialize records the designed sizes and positions, and SetupStrikeZone scales from those
 * records, so Initialize has to run while the frame still has its designed size. Colouring is
 * separate: Show finds the current batter and passes his statistics through UpdateArea to each
 * cell.
 */
#include "src/match/input/pitching/UIOStrikezoneAreaAttribute.h"

#include <cmath>

#include "engine/widgets/Sprite.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(UIOStrikezoneAreaAttribute)

void UIOStrikezoneAreaAttribute::Initialize() {
    if (m_StrikeZone) {
        m_StrikeZonePerfectSize = {static_cast<float>(m_StrikeZone->Width()),
                                   static_cast<float>(m_StrikeZone->Height())};
    }
    // The first cell's size stands for the whole grid, so the cells are expected to share one
    // size.
    if (m_Areas.empty() || !m_Areas[0]) return;
    m_AreaPerfectSize = {static_cast<float>(m_Areas[0]->Width()), static_cast<float>(m_Areas[0]->Height())};
    for (size_t i = 0; i < m_Areas.size() && i < m_AreaAnchorRate.size(); ++i) {
        if (!m_Areas[i]) continue;
        const Vector3 local = m_Areas[i]->Object().LocalPosition();
        // Anchors are kept as fractions of the frame: a cell at x -100 in a frame 400 wide stores
        // -0.25, and a frame of 320 later puts it at -80.
        m_AreaAnchorRate[i] = {m_StrikeZonePerfectSize.x != 0 ? local.x / m_StrikeZonePerfectSize.x : 0.0F,
                               m_StrikeZonePerfectSize.y != 0 ? local.y / m_StrikeZonePerfectSize.y : 0.0F};
    }
}

void UIOStrikezoneAreaAttribute::SetupStrikeZone() {
    // A zero designed size means nothing was measured, and the divisions below need it to be
    // nonzero.
    if (!m_StrikeZone || m_StrikeZonePerfectSize.x == 0 || m_StrikeZonePerfectSize.y == 0) return;
    const float w = static_cast<float>(m_StrikeZone->Width());
    const float h = static_cast<float>(m_StrikeZone->Height());
    for (size_t i = 0; i < m_Areas.size() && i < m_AreaAnchorRate.size(); ++i) {
        const Ref<Engine::Sprite>& cell = m_Areas[i];
        if (!cell) continue;
        cell->SetSize(static_cast<int>(std::lround(w * m_AreaPerfectSize.x / m_StrikeZonePerfectSize.x)),
                      static_cast<int>(std::lround(h * m_AreaPerfectSize.y / m_StrikeZonePerfectSize.y)));
        cell->Object().SetLocalPosition({w * m_AreaAnchorRate[i].x, h * m_AreaAnchorRate[i].y, 0});
    }
}

void UIOStrikezoneAreaAttribute::Show() {
    KuiObject::Show();
    const Ref<InGameCharacterManager> characters =
        InGameCharacterManager::IsValid() ? InGameCharacterManager::I() : nullptr;
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    // Without a batter or his statistics the cells keep their previous colours.
    if (!batter) return;
    if (const std::shared_ptr<PlayerStats> stats = batter->MyStats()) UpdateArea(*stats);
}

void UIOStrikezoneAreaAttribute::UpdateArea(const PlayerStats& stats) {
    const Ref<InGameCharacterManager> characters =
        InGameCharacterManager::IsValid() ? InGameCharacterManager::I() : nullptr;
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    const bool left = batter && batter->IsCurrentLeftHandBatting();
    for (size_t i = 0; i < m_Areas.size() && i < static_cast<size_t>(kAreaCount); ++i) {
        // For a left-handed batter cell 3 shows area 5, cell 5 shows area 3 and the middle cell 4
        // stays. With no batter the right-handed layout is used.
        const int area = AreaOfCell(static_cast<int>(i), left);
        UpdateAreaSprite(m_Areas[i], stats.GetAreaAttribute(static_cast<PitchCourseDirection>(area)));
    }
}

void UIOStrikezoneAreaAttribute::UpdateAreaSprite(const Ref<Engine::Sprite>& cell,
                                                  StrikezoneAreaAttribute attribute) const {
    if (!cell) return;
    // Any other attribute hides the cell and returns its colour to white, so no tint is left from
    // an earlier batter.
    const bool shown = attribute == StrikezoneAreaAttribute::Week || attribute == StrikezoneAreaAttribute::Well;
    cell->Object().SetActive(shown);
    cell->SetColor(attribute == StrikezoneAreaAttribute::Week   ? m_WeekColor
                   : attribute == StrikezoneAreaAttribute::Well ? m_WellColor
                                                                : Color(1, 1, 1, 1));
}

}  // namespace Korvex
