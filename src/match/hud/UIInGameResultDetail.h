#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/data/records/StatsRecords.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class BoxCollider2D;
class CenterOnChild;
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Korvex {

class PlayerInfo;

/// The box score that the result screen opens. The main page lists the decisive players: the winning, saving and
/// losing pitchers and every home run, each group under one badge. From it the detail pages show every batter's or
/// pitcher's line of either team, over pages of columns that are swiped across. The score book is read once per side
/// and mode, so the screen shows the book as it stood when it was first opened.
class UIInGameResultDetail final : public KuiPanel {
public:
    static constexpr const char* TEAM_FORMAT = "frame_name_{0}";
    static constexpr int DEFAULT_HEIGHT = 295;
    static constexpr int ELEMENT_HEIGHT = 54;

    /// Builds the main page at the first call; every call keeps the back callback.
    void Play(Action onBack);
    /// Opens the detail page for batters or pitchers, with the own team selected.
    void SetDetail(bool isBatter);
    void SetDetailInternal(bool isEnemy);
    void SetupDetail();
    static CardPtr GetUserCharaData(const CardList& deck, uint64_t id);
    std::vector<std::string> GetParams(int page, const FielderStats& line, const std::shared_ptr<PlayerInfo>& player);
    std::vector<std::string> GetParams(int page, const PitcherStats& line, const std::shared_ptr<PlayerInfo>& player);
    void AdjustWindow(int elementNum);
    void RepositionGrid();
    void ClearDetailGrid();
    /// The main page's order: by badge, then inning, side (away first) and home-run number.
    static bool SortByTitle(Ref<SceneObject> a, Ref<SceneObject> b);

    void OnClickFielder();
    void OnClickPitcher();
    void OnClickMy();
    void OnClickEnemy();
    void OnClickPageLeft();
    void OnClickPageRight();
    void OnClickBackDetail();
    /// Back from the main page to the result screen.
    void OnClickBackMain();
    void HandleOnCenterCallback(Ref<SceneObject> page);

    int NowPageIdx() const { return m_NowPageIdx; }
    bool IsMainSetup() const { return m_IsMainSetup; }

protected:
    void Initialize() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetupMainPage();

    Ref<SceneObject> m_MainObj;
    Ref<Engine::Grid> m_MainGrid;
    Ref<Engine::Sprite> m_BaseSprite;
    Ref<Engine::Label> m_TitleLabel;
    Ref<Engine::Sprite> m_MyButtonSprite;
    Ref<Engine::Sprite> m_EnemyButtonSprite;
    Ref<Engine::Sprite> m_MyTeamSprite;
    Ref<Engine::Sprite> m_EnemyTeamSprite;
    Ref<Engine::Label> m_MyTeamLabel;
    Ref<Engine::Label> m_EnemyTeamLabel;
    Ref<Engine::Label> m_LeftTitleLabel;
    std::vector<Ref<Engine::Label>> m_RightTitleLabels;
    Ref<Engine::ScrollView> m_DetailScroll;
    Ref<Engine::BoxCollider2D> m_DetailDragCollider;
    Ref<Engine::Grid> m_NameGrid;
    std::vector<Ref<Engine::Grid>> m_RecordGrids;
    Ref<SceneObject> m_RightArrowObj;
    Ref<SceneObject> m_LeftArrowObj;

    Ref<Engine::Panel> m_ScrollPanel;
    Ref<Engine::CenterOnChild> m_DetailScrollCenterOn;
    Ref<Engine::Panel> m_MainSrollPanel;
    std::vector<Ref<SceneObject>> m_DetailSwipeTransList;

    std::optional<std::vector<FielderStats>> m_FielderHomeStatuts;
    std::optional<std::vector<FielderStats>> m_FielderAwayStatuts;
    std::optional<std::vector<PitcherStats>> m_PitcherHomeStatuts;
    std::optional<std::vector<PitcherStats>> m_PitcherAwayStatuts;
    std::vector<HomerunStats> m_HomerunHomeStatus;
    std::vector<HomerunStats> m_HomerunAwayStatus;
    bool m_IsDetailEnemy = false;
    bool m_IsDetailBatter = false;
    bool m_IsSetupDetail = false;
    bool m_IsMainSetup = false;
    int m_NowPageIdx = 0;
    Action m_OnBack;

    REFLECT(UIInGameResultDetail, KuiPanel, m_MainObj, m_MainGrid, m_BaseSprite, m_TitleLabel, m_MyButtonSprite,
            m_EnemyButtonSprite, m_MyTeamSprite, m_EnemyTeamSprite, m_MyTeamLabel, m_EnemyTeamLabel, m_LeftTitleLabel,
            m_RightTitleLabels, m_DetailScroll, m_DetailDragCollider, m_NameGrid, m_RecordGrids, m_RightArrowObj,
            m_LeftArrowObj, OnClickFielder, OnClickPitcher, OnClickMy, OnClickEnemy, OnClickPageLeft, OnClickPageRight,
            OnClickBackDetail, OnClickBackMain)
};

}  // namespace Korvex
