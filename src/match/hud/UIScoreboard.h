#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIOPlayerIconBase;

class KuiAnimationPlayer;
class PlayerInfo;

/// The line score of the match: a column per inning with each side's runs, then runs, hits and errors, both clubs'
/// logos and the users' names, and at the change of sides the next three batters of the side coming up with their
/// figures. It is rebuilt when it is shown, not when the registry redraws, and stands at a height of its own in each
/// of its three layouts.
class UIScoreboard final : public KuiPanel {
public:
    NESTED_ENUM(Layout, int, GameSet, GameSetDetail, Change)

    /// One row of the next-batter list.
    struct NextBatterData {
        Ref<Engine::Label> LbNum;
        Ref<Engine::Label> LbName;
        Ref<SceneObject> IconRoot;
        Ref<SceneObject> RecordRoot;
        Ref<Engine::Label> LbAvg;
        Ref<Engine::Label> LbHits;
        Ref<Engine::Label> LbHomerun;
        Ref<Engine::Label> LbRbi;
        Ref<Engine::Label> LbSteal;
        Ref<UIOPlayerIconBase> m_Icon;

        void Update(const std::shared_ptr<PlayerInfo>& info, const std::string& num);
        void UpdateRecord(const std::shared_ptr<PlayerInfo>& info);

        REFLECT_RECORD(NextBatterData, void, LbNum, LbName, IconRoot, RecordRoot, LbAvg, LbHits, LbHomerun, LbRbi,
                       LbSteal)
    };

    // Cells of a row after the innings.
    static constexpr int Run = 9;
    static constexpr int Hit = 10;
    static constexpr int Error = 11;
    static constexpr float DEFAULT_Y = -388.0F;
    static constexpr float CHANGE_Y = 527.0F;
    static constexpr int DEFAULT_MIN_WIDTH = 215;
    static constexpr int FRAME_WIDTH_UNDER2 = 95;
    static constexpr int FRAME_WIDTH_UNDER6 = 80;
    static constexpr int FRAME_WIDTH_OVER6 = 52;
    static constexpr int GRID_WIDTH_UNDER2 = 95;
    static constexpr int GRID_WIDTH_UNDER6 = 80;
    static constexpr int GRID_WIDTH_OVER6 = 50;
    static constexpr int NextBatterNum = 3;

    /// The sizes of the board for its last inning column `b` (0-based).
    struct ColumnSizes {
        int frameWidth;
        int partitionRight;
        int gridCell;
    };
    static ColumnSizes SizesFor(int lastColumn);
    static float GetLayoutHeight(Layout layout);
    /// A batting rate as the board writes it: "1.00" for exactly 1, ".333" below, "0" with no at-bats.
    static std::string RateText(int hits, int atBats);

    /// Rebuilds the board unless the match's replays have been played or the registry is still setting up.
    void Show() override;
    void Hide() override;
    void UpdateScoreboard();
    /// The change-of-sides presentation: the change layout, the next three batters of the side coming up, the logos.
    void PlayChangeScoreboard();
    void ChangeLayout(Layout layout);
    void SetupLogo();

    const std::array<std::shared_ptr<PlayerInfo>, NextBatterNum>& NextBatters() const { return m_NextBatters; }

protected:
    void Initialize() override;
    void OnStart() override;

private:
    Ref<SceneObject> m_RootNextBatter;
    std::vector<Ref<Engine::Sprite>> m_TeamLogos;
    std::vector<Ref<Engine::Label>> m_AwayNums;
    std::vector<Ref<Engine::Label>> m_HomeNums;
    std::vector<Ref<Engine::Label>> m_InningLabels;
    std::vector<Ref<Engine::Sprite>> m_PartitionSprites;
    std::vector<NextBatterData> m_NextBatterData;
    std::array<std::shared_ptr<PlayerInfo>, NextBatterNum> m_NextBatters;
    Ref<Engine::Sprite> m_NextBatterMask;
    Ref<Engine::Label> m_LeagueRecordNearLabel;
    Ref<Engine::Sprite> m_BaseSprite;
    std::vector<Ref<Engine::Grid>> m_ScoreGrids;
    Ref<Engine::Widget> m_PartitionWidget;
    Ref<SceneObject> m_RootUserName;
    std::vector<Ref<Engine::Label>> m_UserNames;
    std::vector<Ref<Engine::Sprite>> m_UserNameTeamLogos;

    REFLECT(UIScoreboard, KuiPanel, m_RootNextBatter, m_TeamLogos, m_AwayNums, m_HomeNums, m_InningLabels,
            m_PartitionSprites, m_NextBatterData, m_NextBatterMask, m_LeagueRecordNearLabel, m_BaseSprite, m_ScoreGrids,
            m_RootUserName, m_UserNames, m_UserNameTeamLogos)
};

}  // namespace Korvex
