/*
 * Shows a pitcher's breaking ranks on five line objects of the layout. Setup finds the parts by
 * name once and caches them, and Draw then passes one direction after another to DrawLine, which
 * works from the cached parts alone. Lines therefore change on screen only after Setup has found
 * them. The results of DrawLine together decide whether the whole view stays visible.
 */
#include "src/match/input/pitching/views/UIOPitcherLevelView.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIOPitcherLevelView)

namespace {

/// The line objects under "Root", by direction of break.
constexpr const char* kLineNames[] = {"Type_pitch_Left", "Type_pitch_LowerLeft", "Type_pitch_Down",
                                      "Type_pitch_LowerRight", "Type_pitch_Right"};

}  // namespace

// The done flag is set at the very end, so a call that finds no "Root" can be repeated. A missing
// line or part does not stop the setup: its reference stays empty and DrawLine skips it.
void UIOPitcherLevelView::Setup() {
    if (m_IsSetuped) return;
    const Ref<SceneObject> root = Object().Find("Root");
    if (!root) return;
    for (size_t d = 0; d < m_LineParts.size(); ++d) {
        LineParts& line = m_LineParts[d];
        line.Root = root->Find(kLineNames[d]);
        if (!line.Root) continue;
        if (const Ref<SceneObject> rank = line.Root->Find("Capability"))
            line.SprRank = rank->GetComponent<Engine::Sprite>();
        if (const Ref<SceneObject> soul = line.Root->Find("SoulValue")) {
            line.LbSoulEffectValue = soul->GetComponent<Engine::Label>();
        }
        // The enum names double as object names, from "Pitch_arrow/F" to "Pitch_arrow/SS", so
        // renaming a rank breaks the lookup. Num is the count and has no arrow.
        for (int i = 0; i < static_cast<int>(LevelViewerRank::Num); ++i) {
            const std::string path = "Pitch_arrow/" + std::string(EnumName(static_cast<LevelViewerRank>(i)));
            if (const Ref<SceneObject> arrow = line.Root->Find(path)) {
                line.Arrows[static_cast<size_t>(i)] = arrow->GetComponent<Engine::Sprite>();
            }
        }
    }
    if (m_RootStraightOnly) m_RootStraightOnly->SetActive(false);
    m_IsSetuped = true;
}

void UIOPitcherLevelView::Draw(const PlayerInfo& player, bool battingModeFlip) {
    bool drawn = false;
    for (int d = 0; d < 5; ++d) {
        const size_t line = static_cast<size_t>(battingModeFlip ? 4 - d : d);
        if (DrawLine(player, static_cast<PitchUIDirection>(d), m_LineParts[line])) drawn = true;
    }
    if (!drawn) {
        Object().SetActive(false);
        return;
    }
    // Shown again for a pitcher with breaking balls after one who threw only straight balls had it hidden.
    Object().SetActive(true);
    if (m_RootStraightOnly) m_RootStraightOnly->SetActive(false);
}

bool UIOPitcherLevelView::DrawLine(const PlayerInfo& player, PitchUIDirection direction, const LineParts& parts) {
    const Baseball::Rank rank = player.GetBreakingLevelRank(direction);
    // DISABLE means no breaking ball in this direction; the false result lets Draw hide the view
    // when all five lines report it.
    if (rank == Baseball::Rank::DISABLE) {
        if (parts.Root) parts.Root->SetActive(false);
        return false;
    }
    if (parts.Root) parts.Root->SetActive(true);
    if (parts.SprRank) parts.SprRank->SetSpriteName(KuiTools::GetRankIconSpriteName(rank));
    if (parts.LbSoulEffectValue) parts.LbSoulEffectValue->Object().SetActive(false);
    const int shown = static_cast<int>(ConvertRankToUIRank(rank));
    for (size_t i = 0; i < parts.Arrows.size(); ++i) {
        const Ref<Engine::Sprite>& arrow = parts.Arrows[i];
        if (!arrow) continue;
        // The comparison includes the rank's own arrow, so an index of 3 lights arrows 0 to 3,
        // four in all. The others are switched off because the line may still show a higher rank
        // from an earlier draw.
        const bool on = static_cast<int>(i) <= shown;
        arrow->Object().SetActive(on);
        if (on) arrow->SetColor(UIHelper::GetRankColor(rank));
    }
    return true;
}

UIOPitcherLevelView::LevelViewerRank UIOPitcherLevelView::ConvertRankToUIRank(Baseball::Rank rank) {
    // The viewer's scale starts two steps later than Baseball::Rank: 5 becomes 3, which is C, and
    // 9 becomes 7, which is SS. Values below 2 are held at 0 so that the index never turns
    // negative.
    const int value = static_cast<int>(rank);
    return static_cast<LevelViewerRank>(value < 2 ? 0 : value - 2);
}

}  // namespace Korvex
