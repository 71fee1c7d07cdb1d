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
}  // namespace Engine

namespace Korvex {

class UIOPlayerIconBase;

class GameCharacterController;
class PlayerInfo;
class UIOTodayResult;
struct CharaResultModel;
struct UserCharaRecentRecordModel;

/// The caption that presents a player while the camera shows him: his name, his batting order, position or pitcher
/// role, five record cells with the line that says which record they are, and, for a batter who has batted in this
/// match already, his at-bats of today. The match flow shows and hides it; it keeps no timer of its own.
class UIIntroduction final : public KuiPanel {
public:
    struct RecordSet {
        Ref<Engine::Label> TitleLabel;
        Ref<Engine::Label> ValueLabel;

        REFLECT_RECORD(RecordSet, void, TitleLabel, ValueLabel)
    };

    /// The five values of the record cells.
    using Cells = std::array<std::string, 5>;

    static constexpr int DEFAULT_HEIGHT = 150;
    static constexpr int EXT_HEIGHT = 220;

    /// Fills the panel for the player; with `isChange` the line tells how a substitute came in.
    void Play(Ref<GameCharacterController> target, bool isChange);
    /// Runs the callback when one is given; the panel stays as it is.
    void Close(Action onClose);

    void SetRecentRecord(const std::shared_ptr<PlayerInfo>& info, bool isPitcher);
    void SetRealRecord(const std::shared_ptr<PlayerInfo>& info, bool isPitcher);
    void SetCareerRecord(const std::shared_ptr<PlayerInfo>& info, const CharaResultModel* myData, bool isPitcher);

    /// A batter's cells: the average of the hits over the at-bats, then hits, home runs, runs batted in and steals.
    static Cells BatterCells(int hits, int atBats, int homeRuns, int rbi, int steals);
    /// A pitcher's cells from his recent record; each "-" without one.
    static Cells RecentPitcherCells(const UserCharaRecentRecordModel* recent);
    /// A pitcher's cells from his career results.
    static Cells CareerPitcherCells(const CharaResultModel& result);
    /// The line of a pitcher card: its role in the current deck, a starter without one.
    static std::string PitcherLineKey(const std::shared_ptr<PlayerInfo>& info);

    int BaseHeight() const;

protected:
    void Initialize() override;

private:
    void SetTitles(bool isPitcher);
    void SetCells(const Cells& cells);
    void SetFifthCellVisible(bool visible);
    void SetBaseHeight(int height);
    std::string ChangeLineText(const Ref<GameCharacterController>& target) const;

    Ref<SceneObject> m_IconRoot;
    Ref<Engine::Label> m_LineupAndPositionLabel;
    Ref<Engine::Label> m_NameLabel;
    std::vector<RecordSet> m_RecordList;
    Ref<Engine::Label> m_DescLabel;
    Ref<Engine::Sprite> m_BaseSprite;
    Ref<UIOTodayResult> m_TodayResult;
    std::vector<Ref<Engine::Grid>> m_RecordGrids;
    Ref<Engine::Sprite> m_EdgeDevideSprite;
    Ref<UIOPlayerIconBase> m_Icon;

    REFLECT(UIIntroduction, KuiPanel, m_IconRoot, m_LineupAndPositionLabel, m_NameLabel, m_RecordList, m_DescLabel,
            m_TodayResult, m_RecordGrids, m_EdgeDevideSprite)
};

}  // namespace Korvex
