#pragma once

#include <array>
#include <memory>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The current pitcher's repertoire by direction of break: five lines (left, lower left, down, lower right, right),
/// each with the rank letter of its breaking level and a row of up to eight arrows that grows with the rank.
class UIOPitcherLevelView final : public KuiObject {
public:
    NESTED_ENUM(LevelViewerRank, int, F, E, D, C, B, A, S, SS, Num)

    struct LineParts {
        Ref<SceneObject> Root;
        std::array<Ref<Engine::Sprite>, 8> Arrows{};
        Ref<Engine::Sprite> SprRank;
        Ref<Engine::Label> LbSoulEffectValue;
    };

    void Initialize() override { Setup(); }
    /// Finds the lines in the layout, once; a layout without its "Root" leaves the view to a later call.
    void Setup() override;
    /// `battingModeFlip` draws the pitcher's left break on the right, as the batter sees it. A pitcher without
    /// breaking balls hides the whole view; the next one with them shows it again.
    using KuiObject::Draw;
    void Draw(const PlayerInfo& player, bool battingModeFlip);
    bool DrawLine(const PlayerInfo& player, PitchUIDirection direction, const LineParts& parts);
    static LevelViewerRank ConvertRankToUIRank(Baseball::Rank rank);

    bool IsSetuped() const { return m_IsSetuped; }
    const std::array<LineParts, 5>& Lines() const { return m_LineParts; }

private:
    std::array<LineParts, 5> m_LineParts{};
    Ref<SceneObject> m_RootStraightOnly;
    bool m_IsSetuped = false;

    REFLECT(UIOPitcherLevelView, KuiObject, m_RootStraightOnly)
};

}  // namespace Korvex
