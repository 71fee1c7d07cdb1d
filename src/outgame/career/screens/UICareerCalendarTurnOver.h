#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/CareerRecords.h"
#include "src/ui/panel/KuiPanel.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Animator;
class Button;
class CenterOnChild;
class Label;
class Panel;
class RenderTexture;
class ScrollView;
class Sprite;
class Texture;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class PsdLayerSpriteFontProportional;

/// One square of the calendar's track: a training day, or a game day with the opponent's logo; past days carry their
/// result stamp, the first its condition; the current square is lit and may carry the arrow.
class UICareerSugorokuItem final : public UIItemBase {
public:
    static constexpr const char* RESULT_FORMAT = "outgame_career_page_icon{0}";
    static constexpr const char* SUGOROKU_FORMAT = "outgame_ch_pagechange_schedule_{0}";
    static constexpr const char* TITLE_FORMAT = "outgame_ch_pagechange_schedule_{0}";

    void SetData(Career::ScheduleType type, Baseball::Team team, bool isFinal, int num);
    void SetResult(BattleResult result);
    void SetCondition(Career::Condition cond);
    void SetOn(bool isOn);
    void SetArrow(bool isActive);
    /// The square's own toolkit panel.
    Ref<Engine::Panel> Panel();

private:
    Ref<Engine::Sprite> m_BaseSprite;
    Ref<AppUITexture> m_LogoTexture;
    Ref<Engine::Sprite> m_TrainingSprite;
    Ref<Engine::Sprite> m_ResultSprite;
    Ref<Engine::Sprite> m_ConditionSprite;
    Ref<Engine::Sprite> m_DigestSprite;
    Ref<Engine::Sprite> m_LineSprite;
    Ref<Engine::Sprite> m_ArrowSprite;
    Ref<Engine::Sprite> m_TitleSprite;
    Ref<Engine::Panel> m_Panel;

    REFLECT(UICareerSugorokuItem, UIItemBase, m_BaseSprite, m_LogoTexture, m_TrainingSprite, m_ResultSprite,
            m_ConditionSprite, m_DigestSprite, m_LineSprite, m_ArrowSprite, m_TitleSprite)
};

/// The career calendar's board: the season as a track of squares, and each new day presented on a page with the
/// player's condition, three of his statistics and either the training picture or the two clubs' logos colliding;
/// a tap asks the calendar to go on, and the page turns away.
class UICareerCalendarTurnOver final : public KuiPanel {
public:
    /// Its inner panels keep their places above or below it.
    void SetDepth(int depth) override;
    NESTED_ENUM(Type, int, None = 0, Pennant = 1, Training = 2)

    /// What the calendar gives for a day.
    struct Data {
        Type UIType = Type::None;
        CareerScheduleModel Schedule;
        /// Set on every level but the easy one; the board does not read it.
        bool IsNeedWeek = false;
    };

    /// A statistic's row: its caption and its value.
    struct Record {
        Ref<Engine::Sprite> TextSprite;
        Ref<Engine::Label> ValueLavel;

        REFLECT_RECORD(Record, void, TextSprite, ValueLavel)
    };

    static constexpr const char* TRAINING_FORMAT = "outgame_ch_picture_{0}";
    static constexpr float SUGOROKU_WIDTH = 227;
    static constexpr std::array<Career::BatterStatsType, 3> DISPLAY_STATS_BATTER{
        Career::BatterStatsType::Avg, Career::BatterStatsType::Hr, Career::BatterStatsType::Rbi};
    static constexpr std::array<Career::PitcherStatsType, 3> DISPLAY_STATS_PITCHER{
        Career::PitcherStatsType::Strike, Career::PitcherStatsType::Era, Career::PitcherStatsType::Inning};

    bool IsSetupSugoroku() const { return m_IsSetupSugoroku; }
    /// One square a day, once.
    void SetupSugoroku(const std::vector<CareerScheduleModel>& models);
    /// Fills and plays the day's page; the seconds before it takes the tap that goes on.
    float Play(const Data& data);
    /// Turns the page away and calls back half a second later.
    void TurnOver(Action onComplete);
    void Show() override;

    void MoveSugoroku(float move, bool immediate);
    void ResetSugoroku();
    void InitOnePlay();
    void ArrowMove(const Ref<UICareerSugorokuItem>& item);
    /// The drag area's tap: the calendar's full-screen tap.
    void OnClickDrag();

    const std::vector<Ref<UICareerSugorokuItem>>& SugorokuItems() const { return m_SugorokuItems; }
    float DelayTime() const { return m_DelayTime; }

protected:
    void Initialize() override;

private:
    void PlayCollision();

    Ref<Engine::Widget> m_Content;
    Ref<SceneObject> m_EffectRoot;
    Ref<SceneObject> m_VSEffectRoot;
    Ref<Engine::TextureWidget> m_HomeTexture;
    Ref<Engine::TextureWidget> m_VisitorTexture;
    std::shared_ptr<Engine::RenderTexture> m_RendereTexture;
    Ref<Engine::TextureWidget> m_BGTexture;
    Ref<Engine::TextureWidget> m_TrainingTexture;
    Ref<SceneObject> m_SugorokuGrid;
    std::vector<Record> m_Records;
    Ref<SceneObject> m_DragScroll;
    Ref<Engine::Sprite> m_ArrowSprite;
    Ref<SceneObject> m_AwaySwishRoot;
    Ref<SceneObject> m_HomeSwishRoot;
    Ref<PsdLayerSpriteFontProportional> m_NumFont;
    Ref<SceneObject> m_TrainingTitleObj;
    Ref<SceneObject> m_BattleNumTitleObj;
    Ref<Engine::Sprite> m_ConditionTextSprite;
    Ref<Engine::Sprite> m_ConditionIconSprite;

    Ref<SceneObject> m_ArrowRoot;
    Ref<Engine::ScrollView> m_SugorokuScroll;
    Ref<SceneObject> m_EffectObj;
    Vector3 m_HomeIconTransform;
    Vector3 m_VisitorIconTransform;
    std::shared_ptr<Engine::Texture> m_Texrure;
    Ref<Engine::Animator> m_TurnOverAnimator;
    float m_DelayTime = 0;
    Ref<Engine::CenterOnChild> m_CenterOn;
    bool m_IsSetupSugoroku = false;
    std::vector<Ref<UICareerSugorokuItem>> m_SugorokuItems;
    Ref<SceneObject> m_AwaySwishObj;
    Ref<SceneObject> m_HomeSwishObj;
    CareerScheduleModel m_Schedule;
    Engine::Tween m_ArrowTween;

    REFLECT(UICareerCalendarTurnOver, KuiPanel, m_Content, m_EffectRoot, m_VSEffectRoot, m_HomeTexture,
            m_VisitorTexture, m_RendereTexture, m_BGTexture, m_TrainingTexture, m_SugorokuGrid, m_Records, m_DragScroll,
            m_ArrowSprite, m_AwaySwishRoot, m_HomeSwishRoot, m_NumFont, m_TrainingTitleObj, m_BattleNumTitleObj,
            m_ConditionTextSprite, m_ConditionIconSprite, OnClickDrag)
};

}  // namespace Korvex
