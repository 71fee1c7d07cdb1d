/*
 * Declares the growth page of the month report: a panel that shows the player's parameters from a
 * before card and an after card, with a row type for single breaking balls. Play takes both cards,
 * the level verdict and an end action; Skip and IsPlaying serve a caller that watches or shortens
 * the run. The panel's playing flag, end action and tween sequence are shared state, so one run at
 * a time is what it can hold.
 */
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class CenterOnChild;
class Grid;
class Label;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A breaking ball's row of the growth page: its name, the level before and after with their ranks, and the gain.
class UICareerMonthResultBreaking final : public UIItemBase {
public:
    static constexpr const char* kTemplate = "UICareerMonthResultBreaking";

    // Both cards come in whole, and type tells the row which breaking ball to read from them.
    void SetData(const CardPtr& before, const CardPtr& after, int type);

private:
    Ref<Engine::Sprite> m_BeforeSprite;
    Ref<Engine::Sprite> m_AfterSprite;
    Ref<Engine::Label> m_BeforeLabel;
    Ref<Engine::Label> m_AfterLabel;
    Ref<Engine::Label> m_ExtentionLabel;
    Ref<Engine::Label> m_TitleLabel;

    REFLECT(UICareerMonthResultBreaking, UIItemBase, m_BeforeSprite, m_AfterSprite, m_BeforeLabel, m_AfterLabel,
            m_ExtentionLabel, m_TitleLabel)
};

/// What the career did to the player: each parameter before and after with its gain and ranks, the level's verdict
/// and, for a pitcher, a second page of breaking balls. A kept level shows no change.
class UICareerMonthResult final : public KuiPanel {
public:
    // The sign is opposite to UICareerMonthTotalRecord::InitPos, which is -1200.
    static constexpr float InitPos = 1000;
    static constexpr float kWaitSeconds = 0.4F;
    static constexpr float kSlideSeconds = 0.2F;

    // Holds the same six widgets as a UICareerMonthResultBreaking row, but as a plain record: the
    // six parameters are fixed members of the panel, while the breaking-ball rows are components
    // kept in a vector.
    struct Param {
        Ref<Engine::Sprite> BeforeSprite;
        Ref<Engine::Sprite> AfterSprite;
        Ref<Engine::Label> BeforeLabel;
        Ref<Engine::Label> AfterLabel;
        Ref<Engine::Label> ExtentionLabel;
        Ref<Engine::Label> TitleLabel;

        REFLECT_RECORD(Param, void, BeforeSprite, AfterSprite, BeforeLabel, AfterLabel, ExtentionLabel, TitleLabel)
    };

    void Show() override;
    void ResetPosition();
    // The verdict is handed in beside the cards, so the caller has to keep isLevelUp in agreement
    // with the two levels it passes.
    void Play(const CardPtr& before, const CardPtr& after, bool isLevelUp, Action onComplete);
    void Skip();
    bool IsPlaying() const { return m_IsPlaying; }

    // Static and public, so code without a panel at hand, such as a breaking-ball row with its own
    // rank sprites, can call it too.
    static void SetupRankSprite(Baseball::Rank rank, const Ref<Engine::Sprite>& sprite);
    void HandleOnCenterCallback(Ref<SceneObject> centered);
    // Named in the REFLECT list below together with OnPushLeft, so a rename has to be made there
    // as well.
    void OnPushRight();
    void OnPushLeft();

protected:
    void Initialize() override;

private:
    void ApplyDisp(const CardPtr& before, const CardPtr& after, bool isLevelUp);
    void SetupBreakings(const CardPtr& before, const CardPtr& after);
    void SetupLevelEffect(bool isLevelUp);
    void PlayAnimation();
    void OnComplete();
    void CenterOn(const char* page);

    Param m_paramLevel;
    Param m_paramMeet;
    Param m_paramPower;
    Param m_paramRunning;
    Param m_paramDefense;
    Param m_paramControl;
    Ref<Engine::Label> m_descriptionLabel;
    Ref<SceneObject> m_slideRoot;
    Ref<SceneObject> m_levelEffectRoot;
    Ref<Engine::Sprite> m_LineSprite;
    Ref<SceneObject> m_RightArrowObj;
    Ref<SceneObject> m_LeftArrowObj;
    Ref<Engine::Grid> m_BreakingGrid;
    Ref<Engine::Panel> m_ContentPanel;
    // Left out of the REFLECT list, unlike the widget references above it, as are the rows, the
    // sequence, the end action and the flag below.
    Ref<Engine::CenterOnChild> m_CenterOnChild;
    std::vector<Ref<UICareerMonthResultBreaking>> m_Breakings;
    Engine::Sequence m_animationSequesnce;
    Action m_onComplete;
    bool m_IsPlaying = false;

    REFLECT(UICareerMonthResult, KuiPanel, m_paramLevel, m_paramMeet, m_paramPower, m_paramRunning, m_paramDefense,
            m_paramControl, m_descriptionLabel, m_slideRoot, m_levelEffectRoot, m_LineSprite, m_RightArrowObj,
            m_LeftArrowObj, m_BreakingGrid, m_ContentPanel, OnPushRight, OnPushLeft)
};

}  // namespace Korvex
