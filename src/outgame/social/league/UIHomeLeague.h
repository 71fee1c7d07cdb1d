#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class BeltHeaderAnimationHelper;
class KuiAnimationPlayer;
class PsdLayerSpriteFontProportional;
class UIPvpStarterSelect;

/// The league entry: where and under which terms the next league match is played (the region, league and group
/// titles, the home stadium and its fences, the team's average and earned run average, the rating, the win streaks)
/// and, in a region league, the players to beat or the week's ranking. It decides the play mode and leads to the
/// choice of the starting pitcher, to the weekly rewards or back; without a scout set on a pack it asks first.
class UIHomeLeague final : public UIHomePanel {
public:
    NESTED_ENUM(VisualMode, int, AREA, REGION)
    NESTED_ENUM(Result, int, Decide, WeeklyRewardInfo, Back)
    using ResultCallback = Callback<void(Result)>;

    static constexpr const char* TutorialLeagueTipsPath = "Prefabs/UI/UITutorialLeagueTips";
    static constexpr const char* TutorialPracticePath = "Prefabs/UI/UIHomeLeagueSpriteLabelTutorial";
    static constexpr const char* kConfirmCaption = "確認";
    static constexpr const char* kNoScoutMessage =
        "パックにスカウトマン[-]が\nセットされていません。\n\nこのまま試合に進んでよろしいですか？";
    static constexpr float kBeltHeight = -150;

    /// One of the players to beat.
    struct V5GetterListItem {
        Ref<SceneObject> m_root;
        Ref<Engine::Label> labelName;
        Ref<Engine::Sprite> sprIcon;

        REFLECT_RECORD(V5GetterListItem, void, m_root, labelName, sprIcon)
    };
    /// The players of the region to beat; as many show as there are items.
    struct V5GetterList {
        Ref<SceneObject> m_root;
        Ref<SceneObject> m_emptyObject;
        std::vector<V5GetterListItem> m_items;

        void Open();
        void Close();
        void Refresh();

        REFLECT_RECORD(V5GetterList, void, m_root, m_emptyObject, m_items)
    };
    struct RankingUserItem {
        Ref<SceneObject> root;
        Ref<Engine::Label> labelName;
        Ref<Engine::Label> labelCount;
        Ref<Engine::Label> labelRunsValue;
        Ref<Engine::Label> labelRunsAllowedValue;

        REFLECT_RECORD(RankingUserItem, void, root, labelName, labelCount, labelRunsValue, labelRunsAllowedValue)
    };
    /// The week's first three and the player's own points.
    struct WeeklyRankingList {
        Ref<SceneObject> m_root;
        Ref<SceneObject> m_emptyObject;
        Ref<Engine::Label> m_labelWeek;
        Ref<Engine::Label> m_labelMyCount;
        std::vector<RankingUserItem> m_rankingUser;

        void Open();
        void Close();
        void Refresh();

        REFLECT_RECORD(WeeklyRankingList, void, m_root, m_emptyObject, m_labelWeek, m_labelMyCount, m_rankingUser)
    };

    void Open(ResultCallback onResult);
    void Close();
    void Back();

    void OnPushDecide();
    void OnPushDecideAuto();
    void OnPushDecidePlayer();
    void OnPushDecideResume() {}
    void OnPushWeeklyRewardInfo();
    void OnPushBack() { Back(); }
    void OnPushTutorialLeagueTips();

    void SelectStarter();
    void SetRatingPoint();
    void SetWinCount();
    void SetStadiumInfo();
    void SetTeamRecord();
    /// The rating border is not shown on this screen.
    void SetRatingBorder(bool /*isActive*/, int /*rating*/) {}
    void ChangeVisualMode(VisualMode vm) { m_visualMode = vm; }
    void OnTutorialCallFunc(const std::string& param);

    VisualMode GetVisualMode() const { return m_visualMode; }
    const V5GetterList& GetterList() const { return m_v5GetterList; }
    const WeeklyRankingList& RankingList() const { return m_weeklyRankingList; }
    Ref<UIPvpStarterSelect> StarterSelect() const { return m_starterSelect; }

protected:
    void Initialize() override;

private:
    Routine OpenRoutine();
    void LoadHeaderTexture(Ref<Engine::TextureWidget> widget, int kind);
    void Report(Result result);
    void CloseStarterSelect();

    VisualMode m_visualMode = VisualMode::AREA;
    Ref<SceneObject> m_desideAutoButton;
    Ref<SceneObject> m_desidePlayerButton;
    Ref<SceneObject> m_desidePlayerButtonTrial;
    Ref<SceneObject> m_desideTutorialButton;
    Ref<SceneObject> m_buttonRoot;
    Ref<SceneObject> m_backRoot;
    Ref<Engine::Button> m_backButton;
    Ref<Engine::TextureWidget> m_headerTexture;
    Ref<Engine::TextureWidget> m_headerTextureLeague;
    Ref<SceneObject> m_headerGroupRoot;
    Ref<AppUITexture> m_headerGroupTexture;
    Ref<SceneObject> m_headerSpriteTrial;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<SceneObject> m_userParamRoot;
    Ref<Engine::Label> m_recordAvgLabel;
    Ref<Engine::Label> m_recordEraLabel;
    Ref<Engine::Label> m_nearRecordLabel;
    Ref<Engine::Label> m_ratingValueLabel;
    Ref<PsdLayerSpriteFontProportional> m_ratingValue;
    Ref<SceneObject> m_winCountRecord;
    Ref<Engine::Label> m_winCountLabel;
    Ref<Engine::Label> m_currentWinCountLabel;
    Ref<SceneObject> m_stadiumRoot;
    Ref<Engine::Label> m_stadiumNameLabel;
    Ref<Engine::Label> m_stadiumLeftWingValueLabel;
    Ref<Engine::Label> m_stadiumRightWingValueLabel;
    Ref<Engine::Label> m_stadiumBackBoneValueLabel;
    Ref<SceneObject> m_inningRoot;
    Ref<Engine::Label> m_inningLabel;
    Ref<SceneObject> m_attentionRoot;
    Ref<SceneObject> m_bgRoot;
    V5GetterList m_v5GetterList;
    WeeklyRankingList m_weeklyRankingList;
    Ref<SceneObject> m_headerTutorialPractice;
    Ref<SceneObject> m_tutorialLeagueTips;
    Ref<UIPvpStarterSelect> m_starterSelect;
    ResultCallback m_onResult;
    RoutineHandle m_opening;

    REFLECT(UIHomeLeague, UIHomePanel, m_desideAutoButton, m_desidePlayerButton, m_desidePlayerButtonTrial,
            m_desideTutorialButton, m_buttonRoot, m_backRoot, m_backButton, m_headerTexture, m_headerTextureLeague,
            m_headerGroupRoot, m_headerGroupTexture, m_headerSpriteTrial, m_beltAnimationHelper, m_animationPlayer,
            m_userParamRoot, m_recordAvgLabel, m_recordEraLabel, m_nearRecordLabel, m_ratingValueLabel, m_ratingValue,
            m_winCountRecord, m_winCountLabel, m_currentWinCountLabel, m_stadiumRoot, m_stadiumNameLabel,
            m_stadiumLeftWingValueLabel, m_stadiumRightWingValueLabel, m_stadiumBackBoneValueLabel, m_inningRoot,
            m_inningLabel, m_attentionRoot, m_bgRoot, m_v5GetterList, m_weeklyRankingList, OnPushDecide,
            OnPushDecideAuto, OnPushDecidePlayer, OnPushDecideResume, OnPushWeeklyRewardInfo, OnPushBack,
            OnPushTutorialLeagueTips)
};

}  // namespace Korvex
