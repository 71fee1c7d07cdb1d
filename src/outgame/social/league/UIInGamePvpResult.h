#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/audio/voices/AudioObject.h"
#include "src/outgame/gacha/UICardPackGetBase.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
class Widget;
class Grid;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIExperienceIncentiveDialog;
class UIExperienceSliderHelper;
class UILeagueEffectHelper;
class UIListAnimationHelper;

/// One row of the league result's rewards: the condition, how often it was met, its coins and scout points.
class UIInGamePvpResultItem final : public Component {
public:
    void Setup(const std::string& conditional, int achievement, int gold, int sp);
    void Add(int achievement, int money, int sp);
    void Apply();
    void ActiveUnderLine(bool isActive);

private:
    Ref<Engine::Label> m_ConditionalLabel;
    Ref<Engine::Label> m_AchievementLabel;
    Ref<Engine::Label> m_GoldLabel;
    Ref<Engine::Label> m_SpLabel;
    Ref<SceneObject> m_UnderLineObj;
    int m_Achievement = 0;
    int m_Money = 0;
    int m_ScoutPoint = 0;

    REFLECT(UIInGamePvpResultItem, Component, m_ConditionalLabel, m_AchievementLabel, m_GoldLabel, m_SpLabel,
            m_UnderLineObj)
};

/// The screen that closes a league match: the experience bar with a possible rank-up, the rewards one row a
/// condition, their totals with the share of the match that the computer played, and the OK button that hands out
/// the packs and leads home.
class UIInGamePvpResult final : public UICardPackGetBase {
public:
    static constexpr const char* kTemplate = "UIInGamePvpResult";
    static constexpr int MAX_ITEM_VIEW_COUNT = 5;
    static constexpr int DETAIL_INDEX_ACHIEVEMENT = 0;
    static constexpr int DETAIL_INDEX_GOLD = 1;
    static constexpr int DETAIL_INDEX_CONDITIONAL = 2;
    static constexpr int DETAIL_INDEX_SP = 3;
    NESTED_ENUM(SkipPhase, int, Begin, LevelUp, Detail, Highlight, ApplyHighlight)

    /// Prepares the screen and starts its result sequence; the screen leads the user on from there.
    void Setup();
    void Play();
    void OnPushSkip() { ++m_PlaySkipPhase; }
    void OnPushOK();
    void ActiveSkip(bool isActive);
    void SetPhase(SkipPhase phase);
    bool IsSkip() const { return m_PlayPhase < m_PlaySkipPhase; }
    /// The rows of the rewards and their sum; the coin and scout-point totals.
    std::pair<int, int> SetupDetailItem();
    static std::string GetValue(const std::vector<std::string>* values, int index);

    /// The rank-up reward dialog, made under the match's interface on first use.
    Ref<UIExperienceIncentiveDialog> m_UIIncentive();

    void GoOpenRatingOrLeagueEffect();
    void LeagueEffect();
    void OpenRating(bool isPromotion, Action onComplete);
    void CheckFollow(bool isToNext);
    void JumpNextScene(bool isToNext);
    static bool IsAfterTrialLeague();
    static bool IsAfterGroupLeague();
    /// Plays the announcer's talk after the trial league; `onComplete` runs in the frame after it has ended.
    Routine AnnouncerTalks(Action onComplete);

    void OnDestroyed() override;

private:
    Routine PlayRoutine();
    Routine LevelUp(int oldExperience, int newExperience);
    Routine CountUp(int goldTotal, int spTotal);
    Routine OpenHighlight(int point);
    Routine ApplyHighlight(int highlightPoint, int sumHighlightPoint);
    void SetScrollEnabled();

    Ref<DialogAnimationHelper> m_DialogAnimationHelper;
    Ref<Engine::Button> m_SkipButton;
    Ref<SceneObject> m_Header;
    Ref<Engine::Widget> m_ExpWidget;
    Ref<UIExperienceSliderHelper> m_UIExperienceSliderHelper;
    std::vector<Ref<Engine::Widget>> m_TotalWidgets;
    std::vector<Ref<SceneObject>> m_TotalRoots;
    Ref<Engine::Label> m_TotalGoldLabel;
    Ref<Engine::Label> m_TotalScoutLabel;
    Ref<Engine::Label> m_TotalManualLabel;
    Ref<SceneObject> m_DetailRoot;
    Ref<Engine::Grid> m_GoldItemRoot;
    Ref<UIInGamePvpResultItem> m_TotalValueItem;
    Ref<SceneObject> m_OKButton;
    Ref<UILeagueEffectHelper> m_UILeagueEffectHelper;
    Ref<SceneObject> m_DialogOverwrap;
    Ref<UIExperienceIncentiveDialog> m_UIIncentiveCache;
    int m_PlayPhase = 0;
    int m_PlaySkipPhase = 0;
    int m_spTotalCountCache = 0;
    std::unique_ptr<UIListAnimationHelper> m_UIListAnimationHelper;
    std::vector<Ref<UIInGamePvpResultItem>> m_ResultItems;
    AudioHandle m_loopAudioObject;
    bool m_IsPvp = true;

    REFLECT(UIInGamePvpResult, UICardPackGetBase, m_DialogAnimationHelper, m_SkipButton, m_Header, m_ExpWidget,
            m_UIExperienceSliderHelper, m_TotalWidgets, m_TotalRoots, m_TotalGoldLabel, m_TotalScoutLabel,
            m_TotalManualLabel, m_DetailRoot, m_GoldItemRoot, m_TotalValueItem, m_OKButton, m_UILeagueEffectHelper,
            m_DialogOverwrap, OnPushSkip, OnPushOK)
};

/// The result screen of a friend match: the rewards that remain, the offer to follow, and the way home.
class UIInGamePvpFriendResult final : public UICardPackGetBase {
public:
    static constexpr const char* kTemplate = "UIInGamePvpFriendResult";

    void Setup();
    void Play() { PlaySpGet(); }

private:
    void PlaySpGet();
    Routine PacksAfterPause();
    void OnEndCardAction();
    void CheckFollow();
    void JumpHomeLeague();

    REFLECT(UIInGamePvpFriendResult, UICardPackGetBase)
};

}  // namespace Korvex
